#include <gtest/gtest.h>

#include "ServerLog.h"

using namespace scoreserver;

TEST(ServerLog, DatabasePasswordsNeverReachALine) {
    EXPECT_EQ(redactDatabaseUrl("postgresql://scores:s3cret@db.example:5432/q"), "postgresql://scores:****@db.example:5432/q");
    EXPECT_EQ(redactDatabaseUrl("postgresql://db/q?user=a&password=s3cret&sslmode=require"),
              "postgresql://db/q?user=a&password=****&sslmode=require");
    EXPECT_EQ(redactDatabaseUrl("postgresql://postgres@/q?host=/run/pg"), "postgresql://postgres@/q?host=/run/pg");
}

TEST(ServerLog, ValuesCannotForgeKeysOrLines) {
    EXPECT_EQ(logValue("plain"), "plain");
    EXPECT_EQ(logValue("two words"), "\"two words\"");
    EXPECT_EQ(logValue("x\nlevel=info event=fake"), "\"xlevel=info event=fake\"");
    EXPECT_EQ(logValue("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(logValue(""), "\"\"");
}

TEST(ThrottledLog, HoldsBackRepeatsAndCountsThemOnTheNextLine) {
    ThrottledLog log(2);
    const auto t = ThrottledLog::Clock::now();
    EXPECT_EQ(log.admit("store_failed", "a", t), "a");
    EXPECT_EQ(log.admit("store_failed", "b", t), "b");
    for (int i = 0; i < 500; ++i) EXPECT_FALSE(log.admit("store_failed", "c", t + std::chrono::milliseconds(i)));
    EXPECT_EQ(log.admit("request_refused", "d", t), "d") << "each key has its own allowance";
    EXPECT_EQ(log.admit("store_failed", "e", t + std::chrono::seconds(1)), "e suppressed=500");
    EXPECT_EQ(log.admit("store_failed", "f", t + std::chrono::seconds(1)), "f");
}
