// The power-up side the movement relies on: the hoverboard from stock with the
// tutorial's last step, the hoverbike lock under a ceiling, the ground under
// the hero for the track, and the revive offer during a race.
#include "HeroFixture.h"
#include "hero/HeroServices.h"
#include "platform/core/ServiceSlot.h"

namespace {
struct BoardCase {
    const char* name;
    const char* guide;
    int step, headStarts, stock;
    bool used;
    const char* guideAfter;
    int stepAfter;
};
using ItemUse = HeroFixture;

class HoverboardFromStock : public HeroFixture, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(HoverboardFromStock, FollowsTheTutorialAndTheStock) {
    const BoardCase& c = GetParam();
    Modules::gameGuide = c.guide;
    Modules::stepGuide = c.step;
    Modules::totalHeadStart = c.headStarts;
    Modules::totalSkis = c.stock;
    hero->UseSkis();
    EXPECT_EQ(Modules::useSkis, c.used);
    EXPECT_EQ(Modules::totalSkis, c.stock - (c.used ? 1 : 0));
    EXPECT_EQ(Modules::gameGuide, c.guideAfter);
    EXPECT_EQ(Modules::stepGuide, c.stepAfter);
    if (c.used) EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis);
}
INSTANTIATE_TEST_SUITE_P(
    Table, HoverboardFromStock,
    ::testing::Values(BoardCase{"noTutorial", "NO", 0, 0, 1, true, "NO", 0},
                      BoardCase{"noStock", "NO", 0, 0, 0, false, "NO", 0},
                      BoardCase{"tutorialTooEarly", "YES", 2, 0, 3, false, "YES", 2},
                      BoardCase{"tutorialEndsWithoutHeadStarts", "YES", 4, 0, 3, true, "NO", 5},
                      BoardCase{"tutorialGoesOnToTheHeadStart", "YES", 4, 2, 3, true, "YES", 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemUse, HoverboardIsRefusedWhileFlyingOrOnTheBonusRoad) {
    for (bool* flag : {&Modules::useRocket, &Modules::useJumper, &Modules::useCable, &Modules::useBonus}) {
        *flag = true;
        hero->UseSkis();
        EXPECT_FALSE(Modules::useSkis);
        *flag = false;
    }
}

struct CeilingCase {
    const char* name;
    const char* layer;  // "" for no ceiling
    bool allowedAfter;
};
class HoverbikeLock : public HeroFixture, public ::testing::WithParamInterface<CeilingCase> {};

TEST_P(HoverbikeLock, FollowsWhatIsOverhead) {
    if (*GetParam().layer) Box("Roof", {0, 12, 0}, {30, 1, 30}).setLayer(engine::Layers::index(GetParam().layer));
    Modules::allowUseHoverbike = false;
    Frames(40);  // the test runs every half second
    EXPECT_EQ(Modules::allowUseHoverbike, GetParam().allowedAfter);
    if (*GetParam().layer) {
        Modules::allowUseHoverbike = true;
        Frames(40);
        EXPECT_EQ(Modules::allowUseHoverbike, std::string(GetParam().layer) == "Default");
    }
}
INSTANTIATE_TEST_SUITE_P(Roofs, HoverbikeLock,
                         ::testing::Values(CeilingCase{"open", "", true}, CeilingCase{"plainRoof", "Default", false},
                                           CeilingCase{"tunnel", "Vexa-Terrain", false}),
                         [](const auto& info) { return std::string(info.param.name); });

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
