/*
 * Checks the trail of coins and pickups that the sky controller lays while one of the flight or
 * jump flags in Modules is set. The fixture builds a plain track, fills the controller's pools
 * with hidden objects and resets the terrain. Each test then raises one flag, steps the world and
 * reads back which pooled objects are active and where they stand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TrackFixture.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"

namespace {

// A sky trail over a plain track, with a pool of sky coins and pickups.
class SkyTrail : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        Build({{"A", 60}, {"B", 60}, {"C", 60}, {"D", 60}, {"E", 60}, {"N"}},
              {{"A", "B", "C", "D", "E"}, {"N", "N", "N", "N", "N"}});
        engine::SceneObject& others = world.createObject("PoolOthers");
        sky = &others.addComponent<HighItemsController>();
        for (int i = 0; i < 80; ++i) sky->listCoins.push_back(&Make(others, TypeItems::coin));
        for (TypeItems t : {TypeItems::magnet, TypeItems::jetpack, TypeItems::key, TypeItems::xpoint})
            sky->listItems.push_back(&Make(others, t));
        sky->terrain = terrain;
        Modules::poolOthers = others.handle();
        Modules::statusGame = StatusGame::play;
        terrain->ResetTerrain();
    }
    engine::SceneObject& Make(engine::SceneObject& parent, TypeItems type) {
        engine::SceneObject& o = parent.createChild("Sky");
        o.createChild("Mesh");
        auto& item = o.addComponent<ItemInformation>();
        item.typeItem = type;
        item.heightItem = true;
        // Pooled objects start hidden, so an active one later on can only have been shown by the
        // controller.
        o.setActive(false);
        return o;
    }
    // The x of each coin as it is placed, over `steps` physics steps.
    std::vector<float> PlacedXs(int steps) {
        std::vector<float> xs;
        int last = -1;
        for (int i = 0; i < steps; ++i) {
            world.advanceFrame(0.02);
            // The index changes when another coin is placed, so steps that place none add nothing.
            // Starting from -1 lets a first coin at index 0 count as a change.
            if (sky->oldIndexCoins == last) continue;
            last = sky->oldIndexCoins;
            xs.push_back(sky->listCoins[static_cast<size_t>(last)]->transform().position().x);
        }
        return xs;
    }
    int ShownCoins() const {
        int n = 0;
        for (engine::SceneObject* c : sky->listCoins) n += c->activeSelf();
        return n;
    }
    HighItemsController* sky = nullptr;
};

// A lane run counts from 1 when it starts, and its half-way coin is its
// second: between two half-way coins lie totalCoinLane - 2 coins (13 to 27).
TEST_F(SkyTrail, LaneRunsOfDrawnLengthWithOneCoinHalfWayBetween) {
    Modules::useRocket = true;
    terrain->numEditSpeed = 60;
    std::vector<float> xs = PlacedXs(50 * 20);
    ASSERT_GT(xs.size(), 100u);
    std::vector<int> runs;
    int run = 1;
    for (size_t i = 1; i < xs.size(); ++i) {
        // Lanes lie at x -5, 0 and 5, so the remainder by 5 is 0 in a lane and 2.5 half-way: x
        // -2.5 gives 2.5 - 2.5 = 0, while x 5 gives a distance of 2.5.
        bool between = std::fabs(std::fmod(std::fabs(xs[i]), 5.0f) - 2.5f) < 1e-3f;
        if (between) {
            runs.push_back(run);
            // The half-way coin belongs to no run, so the next lane coin brings the count to 1.
            run = 0;
            EXPECT_NE(xs[i - 1], xs[i + 1 < xs.size() ? i + 1 : i]) << "the half-way coin leads to a new lane";
        } else {
            ++run;
        }
    }
    ASSERT_FALSE(runs.empty());
    for (size_t i = 1; i < runs.size(); ++i) {  // the first run began before the first coin we see
        EXPECT_GE(runs[i], 13);
        EXPECT_LE(runs[i], 27);
    }
    for (engine::SceneObject* c : sky->listCoins)
        if (c->activeSelf()) {
            EXPECT_FLOAT_EQ(c->transform().position().y, sky->heighItems);
        }
    EXPECT_LE(ShownCoins(), 14) << "passed coins are hidden behind the hero";
}

TEST_F(SkyTrail, TrampolinePutsPickupsInTheOtherTwoLanesAtTheEighthCoin) {
    Modules::useJumper = true;
    terrain->numEditSpeed = 60;
    sky->indexLane = 0;
    int placedAtEight = -1;
    for (int step = 0; step < 400 && placedAtEight < 0; ++step) {
        world.advanceFrame(0.02);
        int shown = 0;
        for (engine::SceneObject* p : sky->listItems) shown += p->activeSelf();
        // Read in the very step in which the pickups appear, before another coin can move the
        // count on. If none appear within 400 steps, the -1 stays and the last check fails.
        if (shown > 0) placedAtEight = sky->runCoinLane;
        if (shown > 0) {
            EXPECT_EQ(shown, 2);
            for (engine::SceneObject* p : sky->listItems)
                if (p->activeSelf()) {
                    EXPECT_NE(std::lround(p->transform().position().x), 5 * sky->indexLane);
                }
        }
    }
    EXPECT_EQ(placedAtEight, 8);
}

TEST_F(SkyTrail, ClearsItselfWhenTheFlightEnds) {
    Modules::useCable = true;
    terrain->numEditSpeed = 60;
    world.advance(1.0);
    EXPECT_GT(ShownCoins(), 3);
    Modules::useCable = false;
    // A single step after the flag drops must hide the whole trail, not just stop new coins.
    world.advanceFrame(0.02);
    EXPECT_EQ(ShownCoins(), 0);
    EXPECT_TRUE(sky->lockAllItem);
}

}  // namespace
