/*
 * Checks how CreatePoolTerrains spreads the building of segment instances over physics steps and
 * reports its progress. Templates and scene lists are filled in first, CallStart then counts the
 * work, and each step handles one list entry.
 */
#include "TrackFixture.h"

namespace {

class TerrainPool : public TrackFixture {};

TEST_F(TerrainPool, BuildsOneInstancePerPhysicsStepWithItsProgress) {
    engine::SceneObject& poolObject = world.createObject("PoolTerrains");
    pool = &poolObject.addComponent<CreatePoolTerrains>();
    pool->listTypeTerrain = {&Template({"A"}), &Template({"B"})};
    pool->listSceneTerrain = {ListCodeTerrain({"A", "B", "A"}), ListCodeTerrain({"B", "Z"})};
    pool->CallStart();
    // Counts list entries, not templates: 3 + 2 = 5, including the unknown Z. Each step therefore
    // adds 0.2 to the progress.
    EXPECT_EQ(pool->totalObject, 5);
    EXPECT_FLOAT_EQ(pool->GetPercent(), 0.0f);
    world.advanceFrame(0.02);
    EXPECT_EQ(pool->runTime, 1);
    EXPECT_FLOAT_EQ(pool->GetPercent(), 0.2f);
    world.advanceFrame(0.04);  // two steps in one frame: two instances
    EXPECT_EQ(pool->runTime, 3);
    ASSERT_EQ(pool->listUseTerrain.size(), 1u);
    world.advance(1.0);
    EXPECT_FLOAT_EQ(pool->GetPercent(), 1.0f);
    ASSERT_EQ(pool->listUseTerrain.size(), 2u);
    const auto& first = pool->listUseTerrain[0].listTerrain;
    ASSERT_EQ(first.size(), 3u);
    EXPECT_NE(first[0], first[2]);  // a repeated code gets its own instance
    for (engine::SceneObject* o : first) {
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->parent(), &poolObject);
    }
    // The empty slot keeps instances aligned with the positions in the code list.
    EXPECT_EQ(pool->listUseTerrain[1].listTerrain[1], nullptr);  // "Z" has no template
}

TEST_F(TerrainPool, EmptyCatalogueCountsAsBuilt) {
    pool = &world.createObject("PoolTerrains").addComponent<CreatePoolTerrains>();
    pool->CallStart();
    // Loading waits for 1.0, as the fixture's Build does, so an empty pool must report it at once.
    EXPECT_FLOAT_EQ(pool->GetPercent(), 1.0f);
}

}  // namespace
