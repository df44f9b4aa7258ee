/*
 * Places obstacles and pickups on one visible segment and checks which of them
 * Modules::DestroyObstacles hides around the hero. The helpers attach each object to the segment
 * and enter it in listDisplays, as content of the track. Distance decides first, but the
 * neverDestroy flag and certain item types keep an object even when it is close.
 */
#include "TrackFixture.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/ItemInformation.h"

namespace {

// The revive's clearing: obstacles and pickups near the hero go, the rest stays.
class TrackSweepTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        Build({{"A", 60}, {"B", 60}, {"C", 60}, {"D", 60}, {"E", 60}, {"N"}},
              {{"A", "B", "C", "D", "E"}, {"N", "N", "N", "N", "N"}});
        Modules::statusGame = StatusGame::play;
        terrain->ResetTerrain();
        segment = terrain->listShowTerrain[1];  // centred at z 60... moved next to the hero below
        // With the segment at the origin, local z values equal world z, so the distances in the
        // test can be read directly.
        segment->transform().setPosition({0, 0, 0});
        hero = &world.createObject("Hero");
        Modules::mainCharacter = hero->handle();
    }
    BarrierController& Obstacle(float z, bool neverDestroy = false) {
        engine::SceneObject& root = segment->object().createChild("Train");
        root.transform().setLocalPosition({0, 0, z});
        auto& b = root.addComponent<BarrierController>();
        // Set so that the test can see the sweep clear it along with hiding the object.
        b.startNow = true;
        engine::SceneObject& body = root.createChild("Body");
        body.transform().setLocal({0, 2.5f, 0}, {}, {4, 5, 20});
        auto& info = body.addComponent<BarrierInformation>();
        info.neverDestroy = neverDestroy;
        // The body carries the information, but the root is what has to be hidden; this link leads
        // from one to the other.
        info.parentBarrier = &root;
        segment->listDisplays.push_back(&root);
        return b;
    }
    ItemInformation& Pickup(float z, TypeItems type) {
        engine::SceneObject& o = segment->object().createChild("Item");
        o.transform().setLocalPosition({0, 1, z});
        auto& item = o.addComponent<ItemInformation>();
        item.typeItem = type;
        item.startNow = true;
        segment->listDisplays.push_back(&o);
        return item;
    }
    TerrainInformation* segment = nullptr;
    engine::SceneObject* hero = nullptr;
};

TEST_F(TrackSweepTest, ClearsNearContentButKeepsGatesRampsAndFarObjects) {
    BarrierController& near = Obstacle(40);  // its body reaches to z 50, inside 78 + 10
    // Its body spans z 110 to 130, wholly past 88, so it must stay.
    BarrierController& far = Obstacle(120);
    // At z 10 it is well within reach, so only the flag can save it.
    BarrierController& ramp = Obstacle(10, true);
    ItemInformation& coin = Pickup(20, TypeItems::coin);
    // This gate and the tunnel start are nearer than the coin, so their survival rests on their
    // type alone.
    ItemInformation& gate = Pickup(5, TypeItems::nextGate);
    ItemInformation& tunnel = Pickup(6, TypeItems::startTunner);
    Modules::DestroyObstacles();  // radius rangeReborn x speedGame = 78
    EXPECT_FALSE(near.object().activeSelf());
    EXPECT_FALSE(near.startNow);
    EXPECT_TRUE(far.object().activeSelf());
    EXPECT_TRUE(ramp.object().activeSelf());
    EXPECT_FALSE(coin.object().activeSelf());
    EXPECT_FALSE(coin.startNow);
    EXPECT_TRUE(gate.object().activeSelf());
    EXPECT_TRUE(tunnel.object().activeSelf());
}

}  // namespace
