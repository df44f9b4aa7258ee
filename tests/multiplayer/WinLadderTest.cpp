// The reward for a race won: each milestone paid once, a later one paying the
// earlier ones still owed, and no more counting past the cap.
#include <gtest/gtest.h>

#include "multiplayer/WinLadder.h"

namespace {
struct LadderCase {
    int totalWin, bonusWin;  // before the win
    bool counted;
    int totalAfter, bonusAfter, coins, milestone;
};

class WinLadderTest : public ::testing::TestWithParam<LadderCase> {};

TEST_P(WinLadderTest, PaysWhatTheMilestoneReachedStillOwes) {
    const LadderCase& c = GetParam();
    const RaceTuning shipped;
    WinReward r = WinLadder(c.totalWin, c.bonusWin, 100, shipped.ladder);
    EXPECT_EQ(r.counted, c.counted);
    EXPECT_EQ(r.totalWin, c.totalAfter);
    EXPECT_EQ(r.bonusWin, c.bonusAfter);
    EXPECT_EQ(r.coins, c.coins);
    if (c.coins > 0) {
        EXPECT_EQ(r.milestoneWins, c.milestone);
    }
}

INSTANTIATE_TEST_SUITE_P(Ladder, WinLadderTest, ::testing::Values(
    LadderCase{0, 0, true, 1, 0, 0, 0},          // the first win pays nothing
    LadderCase{1, 0, true, 2, 0, 0, 0},
    LadderCase{2, 0, true, 3, 1, 1000, 3},       // the third: 1000
    LadderCase{5, 1, true, 6, 1, 0, 0},          // 3 already paid
    LadderCase{9, 1, true, 10, 2, 5000, 10},
    LadderCase{9, 0, true, 10, 2, 6000, 10},     // the 3-win reward never paid comes too
    LadderCase{20, 2, true, 21, 2, 0, 0},
    LadderCase{20, 3, true, 21, 3, 0, 0},        // a save that paid more than it reached owes nothing back
    LadderCase{29, 0, true, 30, 3, 16000, 30},
    LadderCase{29, 1, true, 30, 3, 15000, 30},
    LadderCase{29, 2, true, 30, 3, 10000, 30},
    LadderCase{50, 3, true, 51, 3, 0, 0},
    LadderCase{99, 3, true, 100, 3, 0, 0},
    LadderCase{100, 3, false, 100, 3, 0, 0},     // the cap: nothing counted, nothing saved
    LadderCase{100, 0, false, 100, 0, 0, 0}));

}  // namespace
