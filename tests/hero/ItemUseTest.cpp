// What other parts ask of the hero: the ground under it for the track, the
// revive offer during a race, the ascent's pace.
#include <algorithm>

#include "HeroFixture.h"
#include "hero/HeroPickups.h"
#include "hero/HeroServices.h"
#include "platform/core/ServiceSlot.h"

namespace {
using ItemUse = HeroFixture;

TEST_F(ItemUse, GroundUnderTheHeroSkipsObstaclesAndCountsKeptOnes) {
    heroObject->transform().setPosition({0, 6, 0});
    Obstacle("TrainRoof", {0, 2, 0}, {3, 4, 10});
    Frames(2);
    EXPECT_NEAR(hero->GetGroundNear(), 0.0f, 1e-3f);  // the train is skipped for the ground below
    Obstacle("Ramp", {0, 4.5f, 0}, {3, 1, 10}).getComponent<BarrierInformation>()->neverDestroy = true;
    Frames(2);
    EXPECT_NEAR(hero->GetGroundNear(), 5.0f, 1e-3f);
}

class RaceRoom : public HeroRace {
public:
    int cancelled = 0;
    void CancelRoom() override { ++cancelled; }
};

TEST_F(ItemUse, ARaceCrashCancelsTheRoomInsteadOfOfferingARevive) {
    RaceRoom room;
    engine::ServiceSlot<HeroRace>::install(&room);
    engine::SceneObject& box = world.createObject("mesSaveMeBox");
    box.setActive(false);
    Modules::mesSaveMeBox = box.handle();
    Modules::startViewOnline = true;
    hero->ColliderWithBarrier(TypeFalling::front);
    world.advance(1.1);
    EXPECT_EQ(room.cancelled, 1);
    EXPECT_FALSE(box.activeSelf());
    Modules::mesSaveMeBox = {};
    engine::ServiceSlot<HeroRace>::install(nullptr);
}

TEST_F(ItemUse, TheAscentSlowsByTheFrameCount) {
    Modules::useJumper = true;  // a climb long enough to see 50 frames of it
    hero->JumpHero();
    Frames(49);
    EXPECT_LT(hero->timeBeginJump, 1.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(hero->timeBeginJump, 1.5f);
}
}  // namespace

namespace {
TEST_F(ItemUse, AJetpackPickupLiftsTheHeroAndItsEndBringsItDown) {
    // Without a timer bar to hold it up, the flight ends at the top of its climb.
    auto* pickups = heroObject->getComponent<HeroPickups>();
    ASSERT_NE(pickups, nullptr);
    pickups->RunFunctionItem(TypeItems::jetpack, 0, false);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runRocket);
    float top = 0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        top = std::max(top, Position().y);
    }
    EXPECT_NEAR(top, hero->jumpRocketHeight, 0.01f);
    world.advance(3.0);
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
    EXPECT_NEAR(Position().y, 0.0f, 0.05f);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
}
}  // namespace
