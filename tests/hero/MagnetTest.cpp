/*
 * Places magnets on a hero and coins on a segment, advances a physics world and reads the outcome
 * from the coins and the global coin count. A pulled coin leaves its segment and flies with a
 * MoveToMagnet component; when the flight ends it returns to the segment, hidden, without that
 * component. Modules carries the run status, the main character and the power-up flags, so SetUp
 * must fill it before time advances.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../core/ModulesFixture.h"
#include "hero/MagnetController.h"
#include "hero/MoveToMagnet.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"
#include "track/ItemInformation.h"

namespace {

// A hero at (0, 3, 0) with a magnet model, and coins on a segment.
class Magnets : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        world.addSystem<engine::PhysicsWorld>();
        hero = &world.createObject("Hero");
        hero->transform().setPosition({0, 3, 0});
        Modules::mainCharacter = hero->handle();
        Modules::statusGame = StatusGame::play;
        segment = &world.createObject("Segment");
    }
    void TearDown() override {
        // The handle refers to an object in this test's world, so it is cleared before the next
        // test can resolve it.
        Modules::mainCharacter = {};
        ModulesFixture::TearDown();
    }
    MagnetController& Magnet(TypeMagnet type) {
        engine::SceneObject& m = hero->createChild("Magnet");
        auto& c = m.addComponent<MagnetController>();
        c.typeMagnet = type;
        c.speedMove = 0.5f;
        c.radiusEnd = 0.3f;
        return c;
    }
    engine::SceneObject& Coin(engine::Vec3 at, bool visible = true) {
        engine::SceneObject& coin = segment->createChild("Coin");
        coin.transform().setPosition(at);
        auto& box = coin.addComponent<engine::BoxCollider>();
        box.setTrigger(true);
        coin.addComponent<ItemInformation>().typeItem = TypeItems::coin;
        // Visibility is the state of the child mesh, not of the coin, so a coin that is not
        // visible is still active and does not count as collected.
        coin.createChild("Mesh").setActive(visible);
        return coin;
    }
    // Collecting hides the coin and does not destroy it, so references stay usable. A coin that
    // gives up its flight is hidden too; only coinPlayer tells the two apart.
    bool Collected(const engine::SceneObject& coin) const { return !coin.activeSelf(); }

    engine::World world;
    engine::SceneObject* hero = nullptr;
    engine::SceneObject* segment = nullptr;
};

// From the hero at (0, 3, 0) the near coin is about 6.6 units away and the far one about 30. The
// hidden coin is closer than both and must still be left alone.
TEST_F(Magnets, TheCoinMagnetPullsEveryVisibleCoinInReach) {
    Magnet(TypeMagnet::magnet);
    engine::SceneObject& near = Coin({2, 1, 6});
    engine::SceneObject& far = Coin({0, 1, 30});
    engine::SceneObject& hidden = Coin({0, 1, 4}, false);
    world.advance(1);
    EXPECT_TRUE(Collected(near));
    EXPECT_EQ(near.parent(), segment);  // back in its segment, hidden, pull gone
    EXPECT_EQ(near.getComponent<MoveToMagnet>(), nullptr);
    EXPECT_FALSE(near.getComponent<ItemInformation>()->magnetPull);
    EXPECT_TRUE(near.getComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(Collected(far));
    EXPECT_FALSE(Collected(hidden));
    EXPECT_EQ(Modules::coinPlayer, 1);
}

struct LaneCase {
    const char* name;
    engine::Vec3 coin;
    bool pulled;
};

// Each of the last three coins breaks one condition: sideways distance, being behind, being below.
// All four share one world, so a pull on the wrong coin shows up by name.
TEST_F(Magnets, SneakersPullOnlyPassedCoinsInTheHerosLane) {
    Magnet(TypeMagnet::sneaker);
    const std::vector<LaneCase> cases{
        {"behind and below in the lane", {0.3f, 1, -2}, true},
        {"in the next lane", {1.5f, 1, -2}, false},
        {"still ahead", {0, 1, 2}, false},
        {"above the hero", {0, 5, -2}, false},
    };
    std::vector<engine::SceneObject*> coins;
    for (const LaneCase& c : cases) coins.push_back(&Coin(c.coin));
    world.advance(1);
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Collected(*coins[i]), cases[i].pulled) << cases[i].name;
}

// With useMagnet set, neither of the two magnets moves the coin, although it lies behind and below
// in the lane. With usePower set instead it is collected, and counted once.
TEST_F(Magnets, WeakerMagnetsYieldToStrongerOnes) {
    Magnet(TypeMagnet::sneaker);
    Magnet(TypeMagnet::hoverboard);
    engine::SceneObject& coin = Coin({0, 1, -2});
    Modules::useMagnet = true;
    world.advance(0.5);
    EXPECT_FALSE(Collected(coin));
    Modules::useMagnet = false;
    Modules::usePower = true;  // the sneakers pull; the hoverboard keeps still
    world.advance(0.5);
    EXPECT_TRUE(Collected(coin));
    EXPECT_EQ(Modules::coinPlayer, 1);
}

// The tiny speed keeps the coin in flight after 0.2 s, detached from its segment. Ending the run
// then sends it back hidden and adds nothing to the count.
TEST_F(Magnets, AFlyingCoinGivesUpWhenTheRunEnds) {
    Magnet(TypeMagnet::magnet).speedMove = 0.01f;
    engine::SceneObject& coin = Coin({0, 1, 8});
    world.advance(0.2);
    ASSERT_NE(coin.getComponent<MoveToMagnet>(), nullptr);
    EXPECT_EQ(coin.parent(), nullptr);
    Modules::statusGame = StatusGame::over;
    world.advance(0.1);
    EXPECT_EQ(coin.getComponent<MoveToMagnet>(), nullptr);
    EXPECT_EQ(coin.parent(), segment);
    EXPECT_TRUE(Collected(coin));
    EXPECT_EQ(Modules::coinPlayer, 0);
}

}  // namespace
