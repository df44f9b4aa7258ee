/*
 * Checks the allowance per address with times passed in, so nothing sleeps.
 */
#include <gtest/gtest.h>

#include "RateLimiter.h"

using namespace scoreserver;
using namespace std::chrono_literals;

TEST(RateLimiter, AllowsABurstThenTheSteadyRatePerAddress) {
    RateLimiter limiter(2, 3);
    auto t = RateLimiter::Clock::now();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.allow("10.0.0.1", t));
    EXPECT_FALSE(limiter.allow("10.0.0.1", t));
    EXPECT_TRUE(limiter.allow("10.0.0.2", t)) << "other addresses keep their own allowance";
    // At 2 per second, 500 ms give back exactly one request, so the next one at the same moment is
    // refused.
    EXPECT_TRUE(limiter.allow("10.0.0.1", t + 500ms));
    EXPECT_FALSE(limiter.allow("10.0.0.1", t + 500ms));
}

TEST(RateLimiter, ZeroRateTurnsItOffAndQuietAddressesAreForgotten) {
    RateLimiter off(0, 1);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(off.allow("a"));
    RateLimiter limiter(10, 10);
    auto t = RateLimiter::Clock::now();
    // Tracks one address more than the pruning threshold. Five seconds later they have long been
    // quiet, and the next call drops them.
    for (size_t i = 0; i <= RateLimiter::kPruneAbove; ++i) limiter.allow("10.1." + std::to_string(i), t);
    limiter.allow("late", t + 5s);
    EXPECT_LE(limiter.trackedAddresses(), 2u);
}
