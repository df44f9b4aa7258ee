/*
 * Each step first waits, if pacing is wanted, until the frame's due time, measured from an anchor
 * of wall time and frame number, then counts the frame and advances the world.
 */
#include "platform/automation/FrameClock.h"

#include <cmath>
#include <thread>

#include "platform/scene/World.h"

namespace engine {

int64_t FrameClock::endOfFrameNs(int64_t frame) const { return frame * Time::kNanosPerSecond / fps_; }

void FrameClock::pace() {
    using Clock = std::chrono::steady_clock;
    bool wanted = realTime_ && realTime_();
    if (!wanted) {
        pacing_ = false;
        return;
    }
    Clock::time_point now = Clock::now();
    if (!pacing_) {
        pacing_ = true;
        anchorWall_ = now;
        anchorFrame_ = frames_;
    }
    Clock::time_point due = anchorWall_ + std::chrono::nanoseconds(endOfFrameNs(frames_ + 1) - endOfFrameNs(anchorFrame_));
    if (now - due > kMaxCatchUp) {
        anchorWall_ = now;
        anchorFrame_ = frames_;
        return;
    }
    if (due > now) std::this_thread::sleep_until(due);
}

void FrameClock::step() {
    pace();
    // Subtracting rounded end times keeps the sum exact: at 60 fps the first frames last 16666666,
    // 16666667 and 16666667 ns, together 50 ms.
    int64_t ns = endOfFrameNs(frames_ + 1) - endOfFrameNs(frames_);
    ++frames_;
    world_.advanceFrame(static_cast<double>(ns) / Time::kNanosPerSecond);
}

int64_t FrameClock::framesFor(double seconds) const {
    // Written as a negation so that NaN also gives 0.
    if (!(seconds > 0)) return 0;
    return static_cast<int64_t>(std::llround(seconds * fps_));
}

double FrameClock::seconds() const { return static_cast<double>(endOfFrameNs(frames_)) / Time::kNanosPerSecond; }

}  // namespace engine
