/*
 * Keeps delayed calls in entries_; run() takes the two clock readings, moves the calls that are
 * due into due_, sorts them and makes them one by one. Cancelling only sets a flag in both lists,
 * and run() later skips and drops the flagged entries. So a call can cancel others, even ones due
 * in the same run, without disturbing the loop that is walking the list.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"

namespace engine {

void Scheduler::schedule(Component* owner, std::string_view op, int64_t dueNs, int64_t intervalNs, Clock clock) {
    if (!owner || !owner->hasOperation(op)) {
        logError("{}: no operation '{}' to call later; nothing scheduled", owner ? owner->typeName() : "nobody", op);
        return;
    }
    entries_.push_back({owner, std::string(op), {}, dueNs, intervalNs, clock, nextSequence_++});
}

void Scheduler::scheduleCallback(Component* owner, std::function<void()> fn, int64_t dueNs, Clock clock) {
    entries_.push_back({owner, {}, std::move(fn), dueNs, 0, clock, nextSequence_++});
}

void Scheduler::cancel(const Component* owner, std::string_view op) {
    for (Entry& e : entries_)
        if (e.owner == owner && e.op == op) e.cancelled = true;
    for (Entry& e : due_)
        if (e.owner == owner && e.op == op) e.cancelled = true;
}

void Scheduler::cancelAll(const Component* owner) {
    for (Entry& e : entries_)
        if (e.owner == owner) e.cancelled = true;
    for (Entry& e : due_)
        if (e.owner == owner) e.cancelled = true;
}

bool Scheduler::isPending(const Component* owner, std::string_view op) const {
    // A one-shot call has left entries_ by the time it runs, so it no longer counts as pending
    // then; a repeating one does. Callbacks have an empty op and are not reported.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.owner == owner && e.op == op && !e.op.empty(); });
}

bool Scheduler::isPending(const Component* owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.owner == owner && !e.op.empty(); });
}

void Scheduler::run(int64_t scaledNowNs, int64_t unscaledNowNs) {
    auto now = [&](const Entry& e) { return e.clock == Clock::Scaled ? scaledNowNs : unscaledNowNs; };
    // Move due entries out first: a call may schedule or cancel others.
    // A stable split by hand: std::stable_partition would allocate a buffer every frame.
    size_t kept = 0;
    for (Entry& e : entries_) {
        if (e.cancelled) continue;
        if (e.dueNs <= now(e)) {
            due_.push_back(std::move(e));
        } else {
            if (&entries_[kept] != &e) entries_[kept] = std::move(e);  // a string moved onto itself empties
            ++kept;
        }
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
    // std::sort is not stable, so the sequence number keeps calls with equal due times in
    // scheduling order.
    std::sort(due_.begin(), due_.end(), [](const Entry& a, const Entry& b) {
        return a.dueNs != b.dueNs ? a.dueNs < b.dueNs : a.sequence < b.sequence;
    });
    for (size_t i = 0; i < due_.size(); ++i) {
        if (due_[i].cancelled) continue;
        Entry e = due_[i];
        if (e.intervalNs > 0) {
            Entry next = e;
            // A late repeat catches up by one call per run, its backlog held under one interval:
            // due at 100, interval 10, now 200 gives max(110, 191) = 191.
            next.dueNs = std::max(e.dueNs + e.intervalNs, now(e) - e.intervalNs + 1);
            next.sequence = nextSequence_++;
            // Queued before the call is made, so that the operation can cancel its own repetition.
            entries_.push_back(std::move(next));
        }
        if (e.callback) {
            e.callback();
        } else {
            e.owner->callOperation(e.op);
        }
    }
    due_.clear();
}

}  // namespace engine
