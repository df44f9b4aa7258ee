#include <gtest/gtest.h>

#include "online/ResultCounters.h"

class ResultCountersTest : public ::testing::Test {
protected:
    int32_t winNow = 0, loseNow = 0, failNow = 0;
    ResultCounters counters{winNow, loseNow, failNow};
};

TEST_F(ResultCountersTest, RaceCountedWhileAPostIsInFlightSurvivesItsConfirmation) {
    winNow = 2;
    loseNow = 1;
    ResultSnapshot sent = counters.Reserve();
    ++winNow;  // a race ends while the post is on the way
    counters.Confirm(sent);
    EXPECT_EQ(winNow, 1);
    EXPECT_EQ(loseNow, 0);
    EXPECT_EQ(counters.inFlight().win, 0);
}

TEST_F(ResultCountersTest, ParallelPostsNeverSendAResultTwice) {
    winNow = 3;
    ResultSnapshot first = counters.Reserve();
    ResultSnapshot second = counters.Reserve();
    EXPECT_EQ(first.win, 3);
    EXPECT_EQ(second.win, 0);
    counters.Release(first);  // the first failed: its results go out with the next post
    ResultSnapshot third = counters.Reserve();
    EXPECT_EQ(third.win, 3);
    counters.Confirm(second);
    counters.Confirm(third);
    EXPECT_EQ(winNow, 0);
}
