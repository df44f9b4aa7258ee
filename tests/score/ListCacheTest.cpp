#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "ListCache.h"

using namespace scoreserver;

TEST(ListCache, ServesUntilAPostIsStoredOrTheEntryIsOld) {
    ListCache cache(std::chrono::milliseconds(50));
    int queries = 0;
    auto query = [&] { return "rows" + std::to_string(++queries); };
    EXPECT_EQ(cache.get("world", 1, query), "rows1");
    EXPECT_EQ(cache.get("world", 1, query), "rows1");
    EXPECT_EQ(cache.get("country", 1, query), "rows2") << "each list has its own entry";
    EXPECT_EQ(cache.get("world", 2, query), "rows3") << "a stored post makes the list new";
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(cache.get("world", 2, query), "rows4") << "writes of other servers show within the age limit";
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
