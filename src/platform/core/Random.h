#pragma once
// The one seeded uniform generator. An integer draw from [a, b) never yields b;
// a float draw may yield both ends.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    int range(int a, int b);          // [a, b); a when b <= a
    float range(float a, float b);    // [a, b]
    float value() { return range(0.0f, 1.0f); }
    std::mt19937_64& generator() { return gen_; }

    // The process-wide generator the game draws from (seeded by --seed).
    static Random& global();

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
