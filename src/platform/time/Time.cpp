/*
 * Converts seconds to whole nanoseconds and keeps the fixed step at 1 ns or more, so stepsFor
 * cannot divide by zero.
 */
#include "platform/time/Time.h"

#include <cmath>

namespace engine {

void Time::setFixedDeltaTime(double seconds) {
    int64_t ns = static_cast<int64_t>(std::llround(seconds * kNanosPerSecond));
    fixedStepNs_ = ns > 0 ? ns : 1;
}

int64_t Time::stepsFor(double seconds) const {
    if (seconds <= 0) return 0;
    // Work in nanoseconds: 3.0 / 0.02 in floating point is 150.00000000000003.
    int64_t ns = static_cast<int64_t>(std::llround(seconds * kNanosPerSecond));
    // Rounds up: 0.03 s at a 0.02 s step gives 2.
    return (ns + fixedStepNs_ - 1) / fixedStepNs_;
}

}  // namespace engine
