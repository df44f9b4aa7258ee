#pragma once
// Engine time. Frame and step lengths are kept as integer nanoseconds so that
// step counts are exact (3 s at 0.02 s is 150 steps, never 149 or 151).
#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr int64_t kNanosPerSecond = 1'000'000'000;

    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime() : delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    float fixedDeltaTime() const { return static_cast<float>(static_cast<double>(fixedStepNs_) / kNanosPerSecond); }
    int64_t fixedStepNanos() const { return fixedStepNs_; }
    void setFixedDeltaTime(double seconds);
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    double time() const { return static_cast<double>(timeNs_) / kNanosPerSecond; }
    double unscaledTime() const { return static_cast<double>(unscaledNs_) / kNanosPerSecond; }
    int64_t timeNanos() const { return timeNs_; }
    int64_t unscaledNanos() const { return unscaledNs_; }
    double fixedTime() const { return static_cast<double>(fixedSteps_) * fixedDeltaTime(); }
    int64_t fixedStepCount() const { return fixedSteps_; }
    // How far the time not yet simulated reaches into the next physics step (0..1).
    float stepFraction() const {
        float f = static_cast<float>(static_cast<double>(accumulatorNs_) / static_cast<double>(fixedStepNs_));
        return f < 0 ? 0 : (f > 1 ? 1 : f);
    }
    int64_t frameCount() const { return frames_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool inFixedStep() const { return inFixedStep_; }
    // Longest scaled frame fed to physics, so a stall does not explode into steps.
    void setMaximumDeltaTime(double seconds) { maxDeltaNs_ = static_cast<int64_t>(seconds * kNanosPerSecond); }

    // Steps that last `seconds`, rounded up.
    int64_t stepsFor(double seconds) const;

private:
    friend class World;
    int64_t fixedStepNs_ = 20'000'000;
    int64_t timeNs_ = 0;
    int64_t unscaledNs_ = 0;
    int64_t accumulatorNs_ = 0;
    int64_t maxDeltaNs_ = 333'333'333;
    int64_t fixedSteps_ = 0;
    int64_t frames_ = 0;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    float timeScale_ = 1;
    int targetFrameRate_ = -1;
    bool inFixedStep_ = false;
};

}  // namespace engine
