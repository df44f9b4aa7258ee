/*
 * Asks the cache for lists with a query that numbers its answers, so the text that comes back
 * tells whether the cache or the query gave it. Where age matters the time is passed in, so no
 * test sleeps.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ListCache.h"

using namespace scoreserver;

TEST(ListCache, ServesUntilAPostIsStoredOrTheEntryIsOld) {
    using std::chrono::milliseconds;
    ListCache cache(milliseconds(50));
    int queries = 0;
    auto query = [&] { return "rows" + std::to_string(++queries); };
    const auto t = ListCache::Clock::now();
    EXPECT_EQ(cache.get("world", 1, query, t), "rows1");
    EXPECT_EQ(cache.get("world", 1, query, t + milliseconds(10)), "rows1");
    EXPECT_EQ(cache.get("country", 1, query, t), "rows2") << "each list has its own entry";
    // A changed second argument makes the query run although the entry's time has not run out.
    EXPECT_EQ(cache.get("world", 2, query, t), "rows3") << "a stored post makes the list new";
    EXPECT_EQ(cache.get("world", 2, query, t + milliseconds(49)), "rows3");
    // The limit itself is already too old: rows3 is served at 49 ms and replaced at 50 ms.
    EXPECT_EQ(cache.get("world", 2, query, t + milliseconds(50)), "rows4")
        << "writes of other servers show within the age limit";
}

TEST(ListCache, AFailedQueryIsNotKeptAndZeroAgeTurnsItOff) {
    ListCache cache(std::chrono::milliseconds(1000));
    EXPECT_THROW(cache.get("world", 1, []() -> std::string { throw std::runtime_error("db down"); }), std::runtime_error);
    EXPECT_EQ(cache.get("world", 1, [] { return std::string("rows"); }), "rows");
    ListCache off(std::chrono::milliseconds(0));
    int queries = 0;
    off.get("world", 1, [&] { return std::to_string(++queries); });
    off.get("world", 1, [&] { return std::to_string(++queries); });
    EXPECT_EQ(queries, 2);
}
