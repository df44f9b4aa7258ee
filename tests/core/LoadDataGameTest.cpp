/*
 * Runs the launch component in a short-lived world and checks the launch counter, the stamps set
 * on the first launch and the loading of saved values. The store belongs to the fixture and
 * outlives each world, so a second Launch in one test acts as the next start of the game.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ModulesFixture.h"
#include "core/LoadDataGame.h"
#include "platform/scene/World.h"

namespace {
class LoadDataGameTest : public ModulesFixture {
protected:
    void Launch() {
        engine::World world;
        world.createObject("LoadDataGame").addComponent<LoadDataGame>();
    }
};

TEST_F(LoadDataGameTest, FirstLaunchStartsTheRewardClocksOnce) {
    Launch();
    EXPECT_EQ(Modules::totalUseGame, 1);
    EXPECT_EQ(store.getInt("SaveTotalUseGame"), 1);
    EXPECT_EQ(store.getInt("GetKeyDay"), 5);
    EXPECT_EQ(store.getInt("GetSkisHour"), 10);
    EXPECT_EQ(Modules::totalHeadStart, 3);  // the saved values were loaded
    // Moving the clock to the 9th makes a repeated stamp visible, as the day would change from 5
    // to 9.
    SetToday({2024, 3, 9, 12, 0, 0});
    Launch();
    EXPECT_EQ(Modules::totalUseGame, 2);
    EXPECT_EQ(store.getInt("GetKeyDay"), 5);  // not stamped again
}

class LaunchCounterAtOrOverItsCap : public LoadDataGameTest, public ::testing::WithParamInterface<int> {};

// A counter at INT_MAX must be capped without adding one first, which would overflow.
TEST_P(LaunchCounterAtOrOverItsCap, StaysAtTheCap) {
    store.setInt("SaveTotalUseGame", GetParam());
    Launch();
    EXPECT_EQ(Modules::totalUseGame, LoadDataGame::kMaxLaunchCount);
    EXPECT_EQ(store.getInt("SaveTotalUseGame"), LoadDataGame::kMaxLaunchCount);
    EXPECT_FALSE(store.has("GetKeyYear"));
}
INSTANTIATE_TEST_SUITE_P(Stored, LaunchCounterAtOrOverItsCap,
                         ::testing::Values(LoadDataGame::kMaxLaunchCount, std::numeric_limits<int>::max()));
}  // namespace
