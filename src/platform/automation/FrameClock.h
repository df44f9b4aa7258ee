#pragma once
// Drives a World with whole frames of a fixed rate, keeping the total exact:
// frame n ends at n * 1e9 / fps nanoseconds, so 120 frames at 60 fps are
// exactly 2 s however the single frames round.
#include <cstdint>

namespace engine {

class World;

class FrameClock {
public:
    explicit FrameClock(World& world, int fps = 60) : world_(world), fps_(fps) {}

    void step();
    int fps() const { return fps_; }
    int64_t frames() const { return frames_; }
    int64_t framesFor(double seconds) const;
    // Time driven so far, in seconds.
    double seconds() const;

private:
    int64_t endOfFrameNs(int64_t frame) const;
    World& world_;
    int fps_;
    int64_t frames_ = 0;
};

}  // namespace engine
