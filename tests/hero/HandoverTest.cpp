// The excursions of a run with the real hero on the real track: the bonus road
// and the balloon flight each hand the run back to a normal scene that the hero
// lands on and runs along.
#include <algorithm>

#include "RunOnTrackFixture.h"
#include "platform/physics/RigidBody.h"

namespace {

// The parameter is the index of the bonus scene to run.
class BonusRoadOnTrack : public RunOnTrack, public ::testing::WithParamInterface<int> {};

TEST_P(BonusRoadOnTrack, RunsTheRoadCollectsItsCoinsAndHandsBackToANormalScene) {
    // With a single entry in the list, the bonus road can only be this scene.
    terrain->listIndexScenesBonus = {GetParam()};
    int before = terrain->indexScenesNow;
    pickups->RunFunctionItem(TypeItems::roadBonus, Position().x, false);
    ASSERT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    bool onRoad = false, backOnTrack = false;
    int coinsOnRoad = 0;
    // The limit is 3600 frames, one minute of play, so a road that never ends fails the test
    // instead of hanging it.
    for (int f = 0; f < 60 * 60 && !backOnTrack; ++f) {
        Frames(1);
        // Being on the road takes all three conditions, because useBonus alone could also hold
        // while the hero is still on its way down.
        if (Modules::useBonus && Modules::statusGame == StatusGame::play && hero->statusHero == StatusHero::run) {
            onRoad = true;
            EXPECT_EQ(terrain->indexScenesNow, GetParam());
            EXPECT_NEAR(Position().y, 0, 0.5f) << "running on the road";
            // Overwritten in each frame on the road, so the last value kept is the one from the
            // road itself, without coins picked up later on the track.
            coinsOnRoad = Modules::coinPlayer;
        }
        // The hero must also have landed, as the checks after the loop expect it on the ground.
        backOnTrack = !Modules::useBonus && Modules::statusGame == StatusGame::play && hero->checkFalling == false;
    }
    ASSERT_TRUE(onRoad) << "the hero never came down onto the bonus road";
    EXPECT_GT(coinsOnRoad, 5) << "the road's coins are collected";
    ASSERT_TRUE(backOnTrack) << "the bonus road never ended";
    EXPECT_EQ(terrain->indexScenesNow, before) << "back to the scene before the road";
    EXPECT_TRUE(NormalScene());
    EXPECT_EQ(terrain->runFront, 1);
    EXPECT_FALSE(pickups->hideMeshBonus);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    ExpectRunningOn(1.0f);
}

INSTANTIATE_TEST_SUITE_P(BothRoads, BonusRoadOnTrack, ::testing::Values(3, 4));

using BalloonOnTrack = RunOnTrack;

TEST_F(BalloonOnTrack, FliesToANewSceneAndLandsOnItInPlay) {
    int before = terrain->indexScenesNow;
    pickups->RunFunctionItem(TypeItems::balloon, Position().x, false);
    float top = 0;
    // The height condition keeps the loop going until the climb has really happened; without it, a
    // hero already in play and on the ground could end the loop at once. The limit is 1200 frames,
    // or 20 s.
    for (int f = 0; f < 60 * 20 && (Modules::statusGame != StatusGame::play || hero->checkFalling || top < 50); ++f) {
        Frames(1);
        top = std::max(top, Position().y);
    }
    EXPECT_GE(top, hero->balloonHeight - 0.1f);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_NE(terrain->indexScenesNow, before) << "a new scene under the hero";
    EXPECT_TRUE(NormalScene());
    EXPECT_FALSE(heroObject->getComponent<engine::RigidBody>()->isKinematic());
    // Landing is not enough: the hero must also keep running on the new scene, which a missing or
    // misplaced ground would prevent.
    ExpectRunningOn(1.0f);
}

}  // namespace
