#pragma once
// Drives a World with whole frames of a fixed rate, keeping the total exact:
// frame n ends at n * 1e9 / fps nanoseconds, so 120 frames at 60 fps are
// exactly 2 s however the single frames round.
//
// While the pacing condition holds (a link to a real-time peer is open), a
// frame never ends before its time on the wall clock: game seconds then pass
// as real seconds, so the game's own waits and the network's agree. A run that
// fell behind (a slow machine, a script waiting for its next line) catches up
// at full speed, by at most kMaxCatchUp at a time.
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class World;

class FrameClock {
public:
    explicit FrameClock(World& world, int fps = 60) : world_(world), fps_(fps) {}

    static constexpr std::chrono::milliseconds kMaxCatchUp{1000};

    void step();
    // Checked before every frame; none: the fixed clock runs as fast as it can.
    void setRealTimeWhile(std::function<bool()> condition) { realTime_ = std::move(condition); }
    int fps() const { return fps_; }
    int64_t frames() const { return frames_; }
    int64_t framesFor(double seconds) const;
    // Time driven so far, in seconds.
    double seconds() const;

private:
    int64_t endOfFrameNs(int64_t frame) const;
    void pace();
    World& world_;
    int fps_;
    int64_t frames_ = 0;
    std::function<bool()> realTime_;
    bool pacing_ = false;
    std::chrono::steady_clock::time_point anchorWall_;
    int64_t anchorFrame_ = 0;
};

}  // namespace engine
