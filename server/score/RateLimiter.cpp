/*
 * Charges each allowed request one token from its address's bucket, which is topped up from the
 * time elapsed at each visit rather than by a timer.
 */
#include "RateLimiter.h"

#include <algorithm>

namespace scoreserver {

bool RateLimiter::allow(const std::string& address, Clock::time_point now) {
    // This return also keeps prune() from dividing by zero.
    if (perSecond_ <= 0) return true;
    std::lock_guard lock(mutex_);
    if (buckets_.size() > kPruneAbove) prune(now);
    auto [it, fresh] = buckets_.try_emplace(address, Bucket{burst_, now});
    Bucket& b = it->second;
    if (!fresh) {
        double seconds = std::chrono::duration<double>(now - b.last).count();
        // At 2 per second and burst 10, an empty bucket holds 6 tokens after 3 seconds and 10
        // after 5 or more.
        b.tokens = std::min(burst_, b.tokens + std::max(seconds, 0.0) * perSecond_);
        b.last = now;
    }
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
}

size_t RateLimiter::trackedAddresses() {
    std::lock_guard lock(mutex_);
    return buckets_.size();
}

// The caller must hold mutex_.
void RateLimiter::prune(Clock::time_point now) {
    // A bucket that would be full again carries no information.
    const double refillSeconds = burst_ / perSecond_;
    std::erase_if(buckets_, [&](const auto& entry) {
        return std::chrono::duration<double>(now - entry.second.last).count() >= refillSeconds;
    });
}

}  // namespace scoreserver
