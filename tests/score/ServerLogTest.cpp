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
