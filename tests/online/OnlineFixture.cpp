/*
 * Drives routines by wrapping each one so that its end sets a flag, then advancing the world until
 * that flag or another condition holds.
 */
#include "OnlineFixture.h"

#include <thread>

namespace onlinetest {

namespace {
// The wrapper holds the routine by value, but `finished` by reference, so the caller's flag must
// outlive it.
engine::Routine markEnd(engine::Routine inner, bool& finished) {
    co_await inner;
    finished = true;
}
}  // namespace

void OnlineFixture::start(engine::Routine routine, bool& finished) {
    finished = false;
    owner.startRoutine(markEnd(std::move(routine), finished));
}

bool OnlineFixture::runUntil(const std::function<bool()>& done, double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    auto begin = Clock::now(), last = begin;
    // The condition is tested before the first frame, so one that already holds costs no time.
    while (!done()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        auto now = Clock::now();
        world.advanceFrame(std::chrono::duration<double>(now - last).count());
        last = now;
        if (std::chrono::duration<double>(now - begin).count() > timeoutSeconds) return false;
    }
    return true;
}

bool OnlineFixture::run(engine::Routine routine, double timeoutSeconds) {
    bool finished = false;
    start(std::move(routine), finished);
    return runUntil([&] { return finished; }, timeoutSeconds);
}

}  // namespace onlinetest
