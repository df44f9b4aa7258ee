#pragma once
// Holds a frame loop to its target rate with vsync off: sleeps out what is
// left of each frame and says how long the frame really took.
#include <chrono>

namespace engine {

class FramePacer {
public:
    // fps <= 0 runs unpaced.
    explicit FramePacer(int fps);
    void setTargetFrameRate(int fps);
    // Waits for the next frame's start; returns the real seconds since the
    // previous call (capped, so a stall or a debugger pause is one long frame).
    double waitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration period_{};
    Clock::time_point deadline_;
    Clock::time_point last_;
};

}  // namespace engine
