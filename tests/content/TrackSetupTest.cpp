/*
 * Runs the track from the game's content folder frame by frame and checks its speeds, allocations,
 * coins and roadside. The fixture first fills the terrain pool and then adds a TerrainController,
 * and the tests steer both through the static fields of Modules. The scene, run and effect
 * settings have to be written there before ResetTerrain, which lays out listShowTerrain; setting
 * statusGame to play afterwards sets the track moving.
 */
#include <gtest/gtest.h>

#include "content/TrackSetup.h"
#include "core/Modules.h"
#include "core/ModulesFixture.h"
#include "platform/core/AllocationCounter.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/CreatePoolTerrains.h"
#include "track/CurvedController.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "track/TrackCatalogueLoader.h"

namespace {

// The game's own track, set up as at start-up and run headless.
class GameTrack : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        Modules::gameGuide = "NO";
        // The fixed seed makes the random choices of the track repeat from run to run.
        engine::Random::global().seed(5);
        world.makeCurrent();
        std::vector<std::string> errors = content::SetUpTrack(world, content::TrackContentFolder());
        for (const std::string& e : errors) ADD_FAILURE() << e;
        pool = Modules::Resolve(Modules::poolTerrains)->getComponent<CreatePoolTerrains>();
        // The pool fills over several frames, and the controller is added once it is complete.
        pool->CallStart();
        while (pool->GetPercent() < 1.0f) world.advanceFrame(0.02);
        terrain = &world.createObject("MainCamera").addComponent<TerrainController>();
        content::ConfigureTerrainController(*terrain);
        world.advanceFrame(0);
    }
    void TearDown() override {
        // These static handles point into the fixture's world, so they are emptied before it goes.
        Modules::poolTerrains = Modules::poolOthers = {};
        ModulesFixture::TearDown();
    }

    engine::World world;
    CreatePoolTerrains* pool = nullptr;
    TerrainController* terrain = nullptr;
};

TEST_F(GameTrack, RunsAtThirtyUnitsASecondAtTheStartAndAboutSixtyAtTheTop) {
    // Speed is numEditSpeed times a speed factor, so 0.78 and a tolerance of 0.5 hold numEditSpeed
    // between about 37.8 and 39.1.
    EXPECT_NEAR(terrain->numEditSpeed * 0.78f, 30, 0.5f);
    EXPECT_NEAR(terrain->numEditSpeed * Modules::maxSpeedGame, 58, 2);
    EXPECT_EQ(terrain->listIndexScenesNormal, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(terrain->listIndexScenesBonus, (std::vector<int>{3, 4}));
    CurvedController bend;
    content::ConfigureCurvedController(bend);
    EXPECT_LT(bend.minXBend, 0);
    EXPECT_GT(bend.maxXBend, 0);
    EXPECT_LT(bend.maxYBend, 0) << "the track always dips towards the horizon";
}

TEST_F(GameTrack, EveryScenePlaysWithoutAllocatingPerFrame) {
    for (int scene : {0, 1, 2}) {
        Modules::indexTypeTerrain = scene;
        Modules::indexRunTerrain = 0;
        Modules::statusGame = StatusGame::menu;
        terrain->ResetTerrain();
        EXPECT_EQ(terrain->listShowTerrain.size(), 4u);
        Modules::statusGame = StatusGame::play;
        Modules::speedGame = Modules::maxSpeedGame;
        world.advance(12.0);  // warm-up: containers reach their sizes, ramps and lights have run once
        // The counter is read after the warm-up, and the 600 frames that follow cover ten seconds
        // of play at top speed without a single allocation.
        uint64_t before = engine::allocationCount();
        for (int f = 0; f < 600; ++f) world.advanceFrame(1.0 / 60);
        EXPECT_EQ(engine::allocationCount() - before, 0u) << "scene " << scene;
        EXPECT_GT(Modules::scorePlayer, 0);
    }
}

TEST_F(GameTrack, CoinsWaitHiddenUntilNearAndReusedSegmentsDecideAfresh) {
    terrain->ResetTerrain();
    world.advance(0.2);  // the menu: the spread resets finish while nothing moves
    int hiddenFar = 0, shownNear = 0;
    for (TerrainInformation* t : terrain->listShowTerrain)
        for (engine::SceneObject* o : t->listDisplays) {
            auto* item = o->getComponent<ItemInformation>();
            if (!item || item->typeItem != TypeItems::coin || !o->activeSelf()) continue;
            float z = o->transform().position().z;
            // The coin object itself stays active while it waits; its first child is what gets
            // shown or hidden.
            bool visible = o->child(0)->activeSelf();
            if (z <= Modules::rangeShowCoin) continue;
            hiddenFar += !visible;
            EXPECT_FALSE(visible) << "coin at " << z;
        }
    Modules::statusGame = StatusGame::play;
    world.advance(0.5);
    for (TerrainInformation* t : terrain->listShowTerrain)
        for (engine::SceneObject* o : t->listDisplays) {
            auto* item = o->getComponent<ItemInformation>();
            float z = o->transform().position().z;
            // The margin of 1 at both ends leaves out coins that are just crossing a limit.
            if (item && item->typeItem == TypeItems::coin && o->activeSelf() && z > 1 && z < Modules::rangeShowCoin - 1)
                shownNear += o->child(0)->activeSelf();
        }
    // The counts make sure that coins of both kinds were really met, since the loops would also
    // pass on a track without coins.
    EXPECT_GT(hiddenFar, 5);
    EXPECT_GT(shownNear, 3);
}

// Hiding the roadside scenery at low effects leaves a few large blocks in its
// place on every look, never a bare road; the other settings show the scenery.
TEST_F(GameTrack, LowEffectsSwapTheRoadsideForAFewLargeBlocks) {
    // Setting 2 is the low one that brings in the blocks; 0 keeps the scenery.
    for (int effects : {0, 2})
        for (int scene : {0, 1, 2, 3}) {
            Modules::reducedEffect = effects;
            Modules::indexTypeTerrain = scene;
            Modules::indexRunTerrain = 0;
            terrain->ResetTerrain();
            for (TerrainInformation* t : terrain->listShowTerrain) {
                ASSERT_NE(t->objectTwoSideLow, nullptr);
                EXPECT_EQ(t->objectTwoSide->activeSelf(), effects != 2) << t->codeTerrain;
                EXPECT_EQ(t->objectTwoSideLow->activeSelf(), effects == 2) << t->codeTerrain;
                std::vector<engine::MeshRenderer*> blocks, scenery;
                // Inactive children have to be included, because one of the two groups is hidden
                // at either setting and would otherwise count as empty.
                t->objectTwoSideLow->getComponentsInChildren(blocks, true);
                t->objectTwoSide->getComponentsInChildren(scenery, true);
                EXPECT_GE(blocks.size(), 1u) << t->codeTerrain;
                EXPECT_LE(blocks.size(), 5u) << "a few blocks, not the scenery again";
                EXPECT_LT(blocks.size(), scenery.size()) << t->codeTerrain;
            }
        }
    Modules::reducedEffect = 0;
}

}  // namespace
