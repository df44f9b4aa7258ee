/*
 * Drives coroutines: start runs a routine to its first suspension and keeps its handle, and resume
 * steps those whose wait is over. The wait lives in the coroutine's promise, where arm stamps it
 * with a frame or deadline and ready tests it. While a pass runs, new routines gather in added_
 * and stopped ones are only marked; the pass ends by destroying the marked ones and merging added_
 * into running_.
 */
#include "platform/time/RoutineRunner.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace engine {

RoutineRunner::~RoutineRunner() {
    for (Running& r : running_) destroyChain(r.handle);
    for (Running& r : added_) destroyChain(r.handle);
}

void RoutineRunner::destroyChain(Routine::Handle h) {
    while (h) {
        // The promise lives inside the coroutine frame, so the child must be read before destroy
        // frees it.
        Routine::Handle child = h.promise().child;
        h.destroy();
        h = child;
    }
}

void RoutineRunner::arm(Routine::Handle h, const Time& time) {
    RoutineWait& w = h.promise().wait;
    // A Frame wait armed in frame 10 is ready from frame 11; a Scaled wait of 0.5 s armed at 2 s
    // is due at 2,500,000,000 ns.
    w.frame = time.frameCount();
    if (w.kind == RoutineWait::Kind::Scaled)
        w.deadlineNs = time.timeNanos() + static_cast<int64_t>(w.seconds * Time::kNanosPerSecond);
    else if (w.kind == RoutineWait::Kind::Unscaled)
        w.deadlineNs = time.unscaledNanos() + static_cast<int64_t>(w.seconds * Time::kNanosPerSecond);
}

bool RoutineRunner::ready(Routine::Handle h, const Time& time, bool fixedStep) {
    const RoutineWait& w = h.promise().wait;
    if (fixedStep) return w.kind == RoutineWait::Kind::FixedStep;
    switch (w.kind) {
        case RoutineWait::Kind::None: return true;
        case RoutineWait::Kind::Frame: return time.frameCount() > w.frame;
        case RoutineWait::Kind::Scaled: return time.timeNanos() >= w.deadlineNs;
        case RoutineWait::Kind::Unscaled: return time.unscaledNanos() >= w.deadlineNs;
        case RoutineWait::Kind::Until: return !w.until || w.until();
        case RoutineWait::Kind::Child: return false;
        case RoutineWait::Kind::FixedStep: return false;
    }
    return false;
}

bool RoutineRunner::step(Routine::Handle h, const Time& time, bool fixedStep) {
    auto& p = h.promise();
    if (p.wait.kind == RoutineWait::Kind::Child) {
        Routine::Handle child = p.child;
        if (child && !child.done()) {
            // A child with no wait and no child of its own is taken as not yet begun and gets a
            // plain first resume; otherwise it is stepped recursively. The parent stays suspended
            // until the child is done.
            bool started = child.promise().wait.kind != RoutineWait::Kind::None || child.promise().child;
            if (started && !step(child, time, fixedStep)) return false;
            if (!started) {
                child.resume();
                if (!child.done()) {
                    arm(child, time);
                    return false;
                }
            }
        }
        // Clearing the handle keeps a later destroyChain on the parent from destroying the child
        // twice.
        if (p.child) {
            destroyChain(p.child);
            p.child = {};
        }
        p.wait = {};
    } else if (!ready(h, time, fixedStep)) {
        return false;
    }
    // Reset before resuming, because the checks below read the wait that the routine sets while it
    // runs.
    p.wait = {};
    h.resume();
    // An exception is logged and counts as finishing, so the pass goes on to the other routines.
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& e) {
            logError("routine ended by an exception: {}", e.what());
        } catch (...) {
            logError("routine ended by an unknown exception");
        }
        return true;
    }
    if (h.done()) return true;
    // Stepping again at once starts a newly awaited child in this same call instead of a frame
    // later.
    if (p.wait.kind == RoutineWait::Kind::Child) return step(h, time, fixedStep);
    arm(h, time);
    return false;
}

uint64_t RoutineRunner::start(Component* owner, Routine routine, const Time& time) {
    Routine::Handle h = routine.release();
    // 0 means nothing was started, as ids begin at 1. A routine that finishes during this call
    // still gets an id, which stop will not find.
    if (!h) return 0;
    uint64_t id = nextId_++;
    // Run synchronously up to the first suspension, as callers expect.
    if (step(h, time, false)) {
        destroyChain(h);
        return id;
    }
    (resuming_ ? added_ : running_).push_back({id, owner, h});
    return id;
}

void RoutineRunner::stop(uint64_t id) {
    // During a pass entries are only marked: the caller may be the very routine being stopped, and
    // erasing would shift the indices resume is using. Outside a pass added_ is empty and the
    // predicate frees the coroutines at once.
    for (auto* list : {&running_, &added_})
        for (Running& r : *list)
            if (r.id == id) r.stopped = true;
    if (!resuming_) std::erase_if(running_, [](Running& r) { return r.stopped ? (destroyChain(r.handle), true) : false; });
}

void RoutineRunner::stopAll(const Component* owner) {
    for (auto* list : {&running_, &added_})
        for (Running& r : *list)
            if (r.owner == owner) r.stopped = true;
    if (!resuming_) std::erase_if(running_, [](Running& r) { return r.stopped ? (destroyChain(r.handle), true) : false; });
}

void RoutineRunner::resume(const Time& time, bool fixedStep) {
    resuming_ = true;
    for (size_t i = 0; i < running_.size(); ++i) {
        Running& r = running_[i];
        if (r.stopped) continue;
        Routine::Handle h = r.handle;
        if (step(h, time, fixedStep)) running_[i].stopped = true;
    }
    resuming_ = false;
    std::erase_if(running_, [](Running& r) { return r.stopped ? (destroyChain(r.handle), true) : false; });
    std::erase_if(added_, [](Running& r) { return r.stopped ? (destroyChain(r.handle), true) : false; });
    running_.insert(running_.end(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
    added_.clear();
}

}  // namespace engine
