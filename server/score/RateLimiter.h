#pragma once
// Requests per client address: a token bucket per address, refilled at
// `perSecond` up to `burst`. Buckets of addresses gone quiet are dropped so
// the table cannot grow without end. Thread-safe.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace scoreserver {

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}
    // False when the address has used up its allowance. perSecond 0 allows everything.
    bool allow(const std::string& address, Clock::time_point now = Clock::now());
    size_t trackedAddresses();

    static constexpr size_t kPruneAbove = 10'000;

private:
    struct Bucket {
        double tokens;
        Clock::time_point last;
    };
    void prune(Clock::time_point now);

    double perSecond_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace scoreserver
