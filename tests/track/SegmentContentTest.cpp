/*
 * Checks how pickups, coins and obstacles of a track segment decide whether to show, when they
 * reveal or move, and how they are reset. Tests build objects under one segment, start them with
 * CallStart or through TerrainInformation's GetStart and Restart, then advance the world by frames
 * and look at the active flags and positions. The decisions also read the static fields of
 * Modules, the global random generator and the installed services, so each test sets those before
 * starting an object.
 */
#include <gtest/gtest.h>

#include "core/Modules.h"
#include "core/ModulesFixture.h"
#include "platform/core/Random.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/BarrierController.h"
#include "track/ItemInformation.h"
#include "track/TerrainInformation.h"
#include "track/TrackServices.h"

namespace {

// One segment with its four containers and a bare hero object. No test moves the hero or the
// segment, so distance is varied through the objects' local z alone.
class SegmentContent : public ModulesFixture {
protected:
    void SetUp() override {
        // The base set-up goes first so that the values assigned below stand.
        ModulesFixture::SetUp();
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
        // A fixed seed makes percentage draws come out the same on each run.
        engine::Random::global().seed(3);
        world.makeCurrent();
        segment = &world.createObject("Segment");
        info = &segment->addComponent<TerrainInformation>();
        info->containDisplays = &segment->createChild("Displays");
        info->containInsteads = &segment->createChild("Insteads");
        info->coinDisplays = &segment->createChild("Coins");
        info->coinInsteads = &segment->createChild("CoinInsteads");
        hero = &world.createObject("Hero");
        Modules::mainCharacter = hero->handle();
    }

    ItemInformation& Item(float z, TypeItems type = TypeItems::key, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = (parent ? *parent : *info->containDisplays).createChild("Item");
        o.transform().setLocalPosition({0, 1, z});
        // The mesh is the item's first child, which is the one ChildrenShown looks at.
        o.createChild("Mesh");
        auto& item = o.addComponent<ItemInformation>();
        item.typeItem = type;
        return item;
    }
    // The position is the middle of the obstacle, so its front lies half a length nearer: z 130
    // with length 20 has its front at 120.
    BarrierController& Barrier(float z, float length, float x = 0) {
        engine::SceneObject& o = info->containDisplays->createChild("Train");
        o.transform().setLocalPosition({x, 0, z});
        auto& b = o.addComponent<BarrierController>();
        b.lengthBarrier = length;
        return b;
    }
    ItemInformation& Coin(engine::SceneObject& group, float z) {
        ItemInformation& c = Item(z, TypeItems::coin, &group);
        return c;
    }
    bool Shown(const engine::Component& c) const { return c.object().activeSelf(); }
    // Differs from Shown: a coin waiting to be revealed is active itself while its mesh child is
    // not.
    bool ChildrenShown(const engine::Component& c) const { return c.object().child(0)->activeSelf(); }
    // Fifty steps make one second of world time.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) world.advanceFrame(0.02);
    }

    engine::World world;
    engine::SceneObject* segment = nullptr;
    engine::SceneObject* hero = nullptr;
    TerrainInformation* info = nullptr;
};

// One game situation and distance, with the outcome expected of a pickup and an obstacle alike.
struct GateCase {
    StatusGame state;
    const char* guide;
    float z;
    bool useBonus;
    bool shown;
};
class StateGate : public SegmentContent, public ::testing::WithParamInterface<GateCase> {};

TEST_P(StateGate, DecidesWhetherPickupsAndObstaclesMayAppear) {
    const GateCase& c = GetParam();
    Modules::statusGame = c.state;
    Modules::gameGuide = c.guide;
    Modules::useBonus = c.useBonus;
    ItemInformation& item = Item(c.z);
    // For z 5 the middle is at 7 and the front at 7 - 4 / 2 = 5.
    BarrierController& barrier = Barrier(c.z + 2, 4);  // same front as the pickup
    item.CallStart();
    barrier.CallStart();
    EXPECT_EQ(Shown(item), c.shown);
    EXPECT_EQ(Shown(barrier), c.shown);
}

// The menu pair pins the edge: 30 is still hidden and 31 shows. The bonusEffect pair differs in
// useBonus alone. The guide and the over state hide things even at 80, where distance cannot be
// the cause.
INSTANTIATE_TEST_SUITE_P(
    Content, StateGate,
    ::testing::Values(GateCase{StatusGame::play, "NO", 5, false, true}, GateCase{StatusGame::play, "YES", 80, false, false},
                      GateCase{StatusGame::menu, "NO", 30, false, false}, GateCase{StatusGame::menu, "NO", 31, false, true},
                      GateCase{StatusGame::start, "NO", 10, false, false},
                      GateCase{StatusGame::flyScene, "NO", 40, false, true},
                      GateCase{StatusGame::bonusEffect, "NO", 10, false, false},
                      GateCase{StatusGame::bonusEffect, "NO", 10, true, true},
                      GateCase{StatusGame::over, "NO", 80, false, false}));

TEST_F(SegmentContent, APickupThatDoesNotAppearGivesWayToItsCoins) {
    ItemInformation& item = Item(40);
    // Zero percent rules the pickup out whatever the draw gives, so its substitute group must take
    // over.
    item.percentShow = 0;
    engine::SceneObject& group = info->coinInsteads->createChild("Instead");
    ItemInformation& a = Coin(group, 40);
    ItemInformation& b = Coin(group, 44);
    item.objectOther = &group;
    info->GetStart();
    // With false the whole reset happens inside the call; no frame is advanced before the checks.
    info->Restart(false);
    EXPECT_FALSE(Shown(item));
    EXPECT_TRUE(Shown(a) && Shown(b));
    EXPECT_TRUE(a.startNow && b.startNow);
}

TEST_F(SegmentContent, SeededDrawsDecideTheSameWay) {
    std::vector<ItemInformation*> items;
    for (int i = 0; i < 40; ++i) {
        items.push_back(&Item(40 + i));
        items.back()->percentShow = 50;
    }
    auto decide = [&] {
        // Seeding again before each pass, with the items visited in the same order, gives each
        // item the same draw.
        engine::Random::global().seed(11);
        std::vector<bool> shown;
        for (ItemInformation* it : items) {
            // The pass before may have left the item inactive, so it starts from the shown state
            // again.
            it->object().setActive(true);
            it->CallStart();
            shown.push_back(Shown(*it));
        }
        return shown;
    };
    std::vector<bool> first = decide();
    EXPECT_EQ(decide(), first);
    long count = std::count(first.begin(), first.end(), true);
    // Equal passes alone would also hold if all items showed. At 50 percent about 20 of 40 are
    // expected, and 11 to 29 are accepted.
    EXPECT_GT(count, 10);
    EXPECT_LT(count, 30);
}

// The objects share z 60, so the height flag separates the two pickups and the length, 3 against
// 20, the two obstacles.
TEST_F(SegmentContent, FlyingHeroSeesOnlyHighPickupsAndLongObstacles) {
    Modules::useRocket = true;
    ItemInformation& low = Item(60);
    ItemInformation& high = Item(60);
    high.heightItem = true;
    BarrierController& shortOne = Barrier(60, 3);
    BarrierController& train = Barrier(60, 20);
    for (auto* c : {static_cast<engine::Component*>(&low), static_cast<engine::Component*>(&high)})
        static_cast<ItemInformation*>(c)->CallStart();
    shortOne.CallStart();
    train.CallStart();
    EXPECT_FALSE(Shown(low));
    EXPECT_TRUE(Shown(high));
    EXPECT_FALSE(Shown(shortOne));
    EXPECT_TRUE(Shown(train));
}

TEST_F(SegmentContent, CoinsRevealNearTheHeroAndNeverOncePassed) {
    engine::SceneObject& group = info->coinDisplays->createChild("Line");
    ItemInformation& coin = Coin(group, 80);
    ItemInformation& passed = Coin(group, 80);
    coin.CallStart();
    passed.CallStart();
    // checkShowItems marks a coin still waiting to be revealed; it turns false once its children
    // show.
    EXPECT_TRUE(coin.checkShowItems);
    EXPECT_FALSE(ChildrenShown(coin));
    Step();
    EXPECT_FALSE(ChildrenShown(coin));  // still beyond rangeShowCoin
    coin.transform().setLocalPosition({0, 1, 50});
    // This coin jumps from 80 to behind the hero, so no step finds it within reach in front. It
    // must then stay hidden.
    passed.transform().setLocalPosition({0, 1, -1});
    Step();
    EXPECT_TRUE(ChildrenShown(coin));
    EXPECT_FALSE(coin.checkShowItems);
    EXPECT_FALSE(ChildrenShown(passed));
    // Out of the hero's reach it no longer shows, so it cannot sweep through the camera.
    coin.transform().setLocalPosition({0, 1, -1});
    Step();
    EXPECT_TRUE(ChildrenShown(coin));
    // Hiding has two stages. At -1 the revealed mesh still shows, at -3 the mesh is hidden but the
    // object stays active, and at -10 the object itself is switched off.
    coin.transform().setLocalPosition({0, 1, -3});
    Step();
    EXPECT_FALSE(ChildrenShown(coin));
    EXPECT_TRUE(Shown(coin));
    // Behind the hero by rangeHireBack it is hidden.
    coin.transform().setLocalPosition({0, 1, -10});
    Step();
    EXPECT_FALSE(Shown(coin));
}

TEST_F(SegmentContent, MovingObstacleStartsWithinRangeAndHornIsDecidedOnce) {
    BarrierController& train = Barrier(130, 20);
    // Negative speed carries the obstacle towards the hero, down the z axis.
    train.speedMove = -0.5f;
    train.CallStart();
    Step();
    EXPECT_FLOAT_EQ(train.transform().position().z, 130);  // front at 120, beyond rangeRunObj
    // The front is now at 110 - 10 = 100, within range, so a single step moves the middle to 110 -
    // 0.39 = 109.61.
    train.transform().setLocalPosition({0, 0, 110});
    Step();
    EXPECT_FLOAT_EQ(train.transform().position().z, 110 - 0.5f * 0.78f);
    // Moving and the horn have separate ranges: the obstacle already runs, but the horn is still
    // undecided.
    EXPECT_FALSE(train.statusPlay);
    struct Horns : TrackFeedback {
        int played = 0;
        void PlayClip(const std::string&) override { ++played; }
    } horns;
    engine::ServiceSlot<TrackFeedback>::install(&horns);
    engine::SceneObject& lights = train.object().createChild("Lights");
    train.listLights = &lights;
    train.audioHorn = "horn";
    train.transform().setLocalPosition({0, 0, 70});
    // Several steps within range must still give one horn, since statusPlay records that the
    // decision was made.
    Step(5);
    EXPECT_TRUE(train.statusPlay);
    EXPECT_EQ(horns.played, 1);
    EXPECT_TRUE(lights.activeSelf());
    // Another obstacle, in another lane: decided without a horn.
    BarrierController& aside = Barrier(60, 20, 5);
    aside.audioHorn = "horn";
    aside.CallStart();
    Step();
    EXPECT_TRUE(aside.statusPlay);
    EXPECT_EQ(horns.played, 1);
    // The slot holds a pointer to a local object, so it is emptied before that object goes out of
    // scope.
    engine::ServiceSlot<TrackFeedback>::install(nullptr);
    train.ResetBarrier();
    // Read after the reset, so the comparison covers the step alone: a reset obstacle stays still
    // until it is started again.
    float z = train.transform().position().z;
    Step();
    EXPECT_FLOAT_EQ(train.transform().position().z, z);
}

TEST_F(SegmentContent, ChallengeLetterTakesTheNextLetterAndItsModel) {
    Modules::dataChallengeUse = "RUN";
    Modules::listTextRequire = {"R", "U", "N"};
    // With R collected the next letter is U, at index 1 counted from zero.
    Modules::listTextColect = {"R"};
    engine::SceneObject& model = world.createTemplate("LetterU");
    struct Letters : PickupModels {
        const engine::SceneObject* u;
        const engine::SceneObject* ChallengeModel(std::string_view l) const override { return l == "U" ? u : nullptr; }
    } letters;
    letters.u = &model;
    engine::ServiceSlot<PickupModels>::install(&letters);
    ItemInformation& item = Item(60, TypeItems::challenge);
    item.CallStart();
    EXPECT_EQ(item.valueText, "U");
    EXPECT_EQ(item.indexText, 1);
    // Must stop the test on null, as the lines below dereference the mesh.
    ASSERT_NE(item.meshShow, nullptr);
    EXPECT_EQ(item.meshShow->parent(), &item.object());
    Step(50);  // one second turns it by speedRotate degrees
    EXPECT_NEAR(item.meshShow->transform().localEuler().y, 50, 0.5f);
    // The reset turns the mesh back to its starting angle and clears startNow, but the mesh stays
    // attached to the item.
    item.ResetItem();
    EXPECT_FALSE(item.startNow);
    EXPECT_NEAR(item.meshShow->transform().localEuler().y, 0, 1e-3f);
    Modules::listTextColect = {"R", "U"};  // N has no model: hidden, yet live
    item.object().setActive(true);
    item.CallStart();
    EXPECT_FALSE(Shown(item));
    EXPECT_TRUE(item.startNow);
    engine::ServiceSlot<PickupModels>::install(nullptr);
    Modules::dataChallengeUse.clear();
    // The item was left hidden by the start before, so it is shown again first. Its being hidden
    // afterwards is then the work of this start, which finds no challenge word.
    item.object().setActive(true);
    item.CallStart();
    EXPECT_FALSE(Shown(item));
}

TEST_F(SegmentContent, SpreadResetHandlesTenObjectsPerFrame) {
    std::vector<ItemInformation*> items;
    for (int i = 0; i < 25; ++i) items.push_back(&Item(60));
    for (int i = 0; i < 5; ++i) Item(60, TypeItems::key, info->containInsteads);
    // The containers are filled before this call, which gathers their objects into listDisplays
    // and listInsteads.
    info->GetStart();
    ASSERT_EQ(info->listDisplays.size(), 25u);
    ASSERT_EQ(info->listInsteads.size(), 5u);
    // Switched on by hand, so that finding them inactive later proves that the reset reached them.
    for (engine::SceneObject* o : info->listInsteads) o->setActive(true);
    for (ItemInformation* it : items) it->transform().setLocalPosition({3, 3, 3});  // moved by play
    info->Restart(true);
    // Counts the items whose reset is done, as startNow turns true when an item is started again.
    auto live = [&] { return std::count_if(items.begin(), items.end(), [](auto* i) { return i->startNow; }); };
    world.advanceFrame(1.0 / 60);  // 5 substitutes, the switch, 4 content objects
    EXPECT_EQ(live(), 4);
    for (engine::SceneObject* o : info->listInsteads) EXPECT_FALSE(o->activeSelf());
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(live(), 14);
    world.advanceFrame(1.0 / 60);
    // The third frame brings the count to 14 + 10 = 24, so one item is left for the fourth, after
    // which startReset is cleared.
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(live(), 25);
    EXPECT_FALSE(info->startReset);
    for (ItemInformation* it : items) EXPECT_FLOAT_EQ(it->transform().localPosition().z, 60);
}

}  // namespace
