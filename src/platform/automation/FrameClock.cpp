/*
 * Derives every time from the frame count and steps the World by the gap between two frame ends,
 * so rounding does not build up.
 */
#include "platform/automation/FrameClock.h"

#include <cmath>

#include "platform/scene/World.h"

namespace engine {

int64_t FrameClock::endOfFrameNs(int64_t frame) const { return frame * Time::kNanosPerSecond / fps_; }

void FrameClock::step() {
    // At 60 fps the first three steps are 16666666, 16666667 and 16666667 ns, together exactly 50
    // ms.
    int64_t ns = endOfFrameNs(frames_ + 1) - endOfFrameNs(frames_);
    ++frames_;
    world_.advanceFrame(static_cast<double>(ns) / Time::kNanosPerSecond);
}

int64_t FrameClock::framesFor(double seconds) const {
    // Negated so that NaN gives 0 frames too.
    if (!(seconds > 0)) return 0;
    return static_cast<int64_t>(std::llround(seconds * fps_));
}

double FrameClock::seconds() const { return static_cast<double>(endOfFrameNs(frames_)) / Time::kNanosPerSecond; }

}  // namespace engine
