// What other parts ask of the hero: the ground under it for the track, the
// revive offer during a race, the ascent's pace.
#include "HeroFixture.h"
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
