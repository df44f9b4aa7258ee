#include "platform/time/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {
namespace {
constexpr double kLongestFrame = 0.25;
}

FramePacer::FramePacer(int fps) : deadline_(Clock::now()), last_(Clock::now()) { setTargetFrameRate(fps); }

void FramePacer::setTargetFrameRate(int fps) {
    period_ = fps > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)) : Clock::duration{};
}

double FramePacer::waitForNextFrame() {
    Clock::time_point now = Clock::now();
    if (period_.count() > 0) {
        deadline_ += period_;
        // Fallen behind by more than a frame: start counting afresh rather than racing to catch up.
        if (deadline_ < now - period_) deadline_ = now;
        std::this_thread::sleep_until(deadline_);
        now = Clock::now();
    }
    double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return std::min(seconds, kLongestFrame);
}

}  // namespace engine
