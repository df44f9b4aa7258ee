#include "platform/core/Random.h"

namespace engine {

int Random::range(int a, int b) {
    if (b <= a) return a;
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(gen_);
}

float Random::range(float a, float b) {
    if (b <= a) return a;
    // Draw on a closed grid so that both ends can come up.
    constexpr uint64_t kSteps = (uint64_t{1} << 24);
    std::uniform_int_distribution<uint64_t> d(0, kSteps);
    double t = static_cast<double>(d(gen_)) / static_cast<double>(kSteps);
    return static_cast<float>(a + (b - a) * t);
}

Random& Random::global() {
    static Random r(1);
    return r;
}

}  // namespace engine
