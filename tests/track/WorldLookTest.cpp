/*
 * Runs the track's visual components inside a real World, one 1/60 s frame at a time, and checks
 * what they leave behind in transforms, materials, fog settings and handles. A test builds scene
 * objects, sets a component's public fields, advances some frames and reads the result. Game state
 * reaches the components through static Modules fields, so a test changes statusGame or
 * reducedEffect between two runs of frames to see behaviour switch. Frame counts stand for time:
 * 60 frames are one second, often with a frame or two to spare.
 */
#include <gtest/gtest.h>

#include "core/Modules.h"
#include "core/ModulesFixture.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/CurveController.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "content/TrackSetup.h"
#include "track/BonusRoadDown.h"
#include "track/ChangeHeightFog.h"
#include "track/ChangeLightFence.h"
#include "track/CurvedController.h"
#include "track/RotateSkyBox.h"
#include "track/ShadowFixed.h"

namespace {

class WorldLook : public ModulesFixture {
protected:
    // The base SetUp runs first and statusGame is set last, so tests start in play whatever the
    // base leaves there. Layers are defined here because the derived fixture looks one up by name,
    // and the fixed seed makes random draws repeat from run to run.
    void SetUp() override {
        ModulesFixture::SetUp();
        content::DefineGameLayers();
        engine::Random::global().seed(9);
        world.makeCurrent();
        Modules::statusGame = StatusGame::play;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.advanceFrame(1.0 / 60);
    }
    engine::World world;
};

// Puts the piece on a child tile of a segment, so a test can switch the whole segment off and on
// and watch the tile's local height.
class BonusRoadPiece : public WorldLook {
protected:
    void SetUp() override {
        WorldLook::SetUp();
        segment = &world.createObject("Segment");
        tile = &segment->createChild("Tile");
        tile->transform().setLocalPosition({0, -0.5f, 0});
        piece = &tile->addComponent<BonusRoadDown>();
        piece->parentTran = tile;
        // Equal ends leave no spread in the pause, which the fixed frame counts below depend on.
        piece->timeFall = {0.1f, 0.1f};
        hero = &world.createObject("Hero");
        hero->setLayer(engine::Layers::index("Vexa-Hero"));
    }
    float Y() const { return tile->transform().localPosition().y; }
    engine::SceneObject *segment, *tile, *hero;
    BonusRoadDown* piece;
};

// In frames, the dip takes 12, the bounce 24 and the pause 6, so the drop starts near frame 42.
// The checks fall at frames 6, 38 and 46, clear of the changes, so a small rounding of the time
// does not matter.
TEST_F(BonusRoadPiece, DipsBouncesWaitsAndDropsAndIsATrapOnlyWhileDropping) {
    piece->OnTouched(*hero);
    EXPECT_TRUE(piece->statusRun);
    Frames(6);  // 0.1 s of the dip
    EXPECT_LT(Y(), -0.5f);
    EXPECT_FALSE(piece->GetStatusTrap());
    Frames(6 + 24 + 2);  // rest of the dip, the 0.4 s bounce
    EXPECT_NEAR(Y(), -0.5f, 0.6f);
    EXPECT_FALSE(piece->GetStatusTrap());
    Frames(8);  // the 0.1 s pause
    EXPECT_TRUE(piece->GetStatusTrap());
    float before = Y();
    piece->OnTouched(*hero);  // a second touch does not restart it
    Frames(60);
    EXPECT_LT(Y(), before - 50);
    Frames(120);
    EXPECT_FALSE(piece->GetStatusTrap());
    // Laid again: back in place and ready.
    segment->setActive(false);
    // The reset happens in the switch off and on itself: no frame runs before the checks.
    segment->setActive(true);
    EXPECT_FLOAT_EQ(Y(), -0.5f);
    EXPECT_FALSE(piece->statusRun);
}

TEST_F(BonusRoadPiece, IgnoresAnythingButTheHeroAndAZeroChance) {
    engine::SceneObject& train = world.createObject("Train");
    piece->OnTouched(train);
    EXPECT_FALSE(piece->statusRun);
    piece->percentPlay = 0;
    // Fifty touches, because a small chance wrongly above zero could let a single touch pass
    // unnoticed.
    for (int i = 0; i < 50; ++i) piece->OnTouched(*hero);
    EXPECT_FALSE(piece->statusRun);
    Frames(30);
    EXPECT_FLOAT_EQ(Y(), -0.5f);
}

TEST_F(WorldLook, BendingWandersBetweenBoundsOnlyInPlay) {
    engine::SceneObject& o = world.createObject("Curve");
    auto& curve = o.addComponent<engine::CurveController>();
    auto& bend = o.addComponent<CurvedController>();
    bend.minXBend = -1;
    bend.maxXBend = 0.05f;
    bend.speedXBend = {0.01f, 0.02f};  // only upwards: once at the top it stays there
    // Equal bounds pin the bias at 0.
    bend.maxYBias = bend.minYBias = 0;
    Frames(120);
    EXPECT_FLOAT_EQ(curve.bendX, 0.05f);
    EXPECT_FLOAT_EQ(curve.biasY, 0);
    // Gives the vertical bend room to move, so that its standing still afterwards is due to
    // statusGame and not to its bounds.
    bend.maxYBend = 5;
    bend.minYBend = -5;
    Modules::statusGame = StatusGame::over;
    float y = curve.bendY;
    Frames(60);
    EXPECT_FLOAT_EQ(curve.bendY, y);
}

TEST_F(WorldLook, BendingOffInTheSettingsSwitchesItselfOff) {
    Modules::curvedWorld = 0;
    engine::SceneObject& o = world.createObject("Curve");
    o.addComponent<engine::CurveController>();
    o.addComponent<CurvedController>().maxXBend = 1;
    Frames(2);
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(WorldLook, TrafficLightCyclesRedGreenYellow) {
    engine::SceneObject& o = world.createObject("Light");
    auto& mesh = o.addComponent<engine::MeshRenderer>();
    auto& light = o.addComponent<ChangeLightFence>();
    light.lightRed = engine::Material::make({1, 0, 0, 1});
    light.lightGreen = engine::Material::make({0, 1, 0, 1});
    light.lightYellow = engine::Material::make({1, 1, 0, 1});
    // The light starts red and changes once a second. Each sample comes after 61 frames, one more
    // than a second, so the samples slip by one frame each time and still land well before the
    // next change.
    light.timeChange = {1, 1};
    std::vector<engine::Material*> seen;
    for (int s = 0; s < 4; ++s) {
        Frames(61);
        seen.push_back(mesh.material.get());
    }
    EXPECT_EQ(seen, (std::vector<engine::Material*>{light.lightGreen.get(), light.lightYellow.get(), light.lightRed.get(),
                                                     light.lightGreen.get()}));
    light.lightYellow = nullptr;
    Frames(61);
    EXPECT_EQ(mesh.material, light.lightRed);  // green straight to red without a yellow
}

// At height 25 the fog distances are half of the reset values, 35 of 70 and 65 of 130, and the
// backdrop's alpha is 0.5. At 50 the start and the alpha reach 0, while the end stops at 30.
// Height 80 checks that nothing runs past these limits.
TEST_F(WorldLook, HeightFogClosesInAsTheBalloonClimbs) {
    engine::SceneObject& hero = world.createObject("Hero");
    Modules::mainCharacter = hero.handle();
    engine::SceneObject& camera = world.createObject("Camera");
    auto& fog = camera.addComponent<ChangeHeightFog>();
    fog.matBGFakeCity = engine::Material::make({1, 1, 1, 1});
    Modules::statusGame = StatusGame::flyScene;
    engine::Fog& f = engine::RenderScene::of(world).settings().fog;
    hero.transform().setPosition({0, 25, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(f.start, 35);
    EXPECT_FLOAT_EQ(f.end, 65);
    EXPECT_FLOAT_EQ(fog.matBGFakeCity->color.a, 0.5f);
    for (float y : {50.0f, 80.0f}) {
        hero.transform().setPosition({0, y, 0});
        Frames(2);
        EXPECT_FLOAT_EQ(f.start, 0);
        EXPECT_FLOAT_EQ(f.end, 30);
        EXPECT_FLOAT_EQ(fog.matBGFakeCity->color.a, 0);
    }
    fog.ResetValue();
    EXPECT_FLOAT_EQ(f.start, 70);
    EXPECT_FLOAT_EQ(f.end, 130);
    EXPECT_FLOAT_EQ(fog.matBGFakeCity->color.a, 1);
}

TEST_F(WorldLook, SkyStopsTurningWithLowEffects) {
    auto& sky = world.createObject("Sky").addComponent<RotateSkyBox>();
    sky.myMatSky = engine::Material::make({1, 1, 1, 1});
    sky.speed = 10;
    Frames(60);
    // One second at speed 10 gives 10. The margin of 0.2 allows for one frame more or less, since
    // a frame adds 10 / 60, about 0.17.
    EXPECT_NEAR(sky.myMatSky->getFloat("_Rotation"), 10, 0.2f);
    Modules::reducedEffect = 2;
    Frames(60);
    // Another second of turning would have brought the value to 20.
    EXPECT_NEAR(sky.myMatSky->getFloat("_Rotation"), 10, 0.2f);
}

TEST_F(WorldLook, ShadowLiesOnTheGroundBelowAndHidesWithoutOne) {
    world.addSystem<engine::PhysicsWorld>();
    engine::SceneObject& page = world.createObject("MainPage");
    Modules::containMainGame = page.handle();
    engine::SceneObject& ground = world.createObject("Ground");
    // The box is one unit high and centred at -0.5, so its top lies at 0 and the shadow is
    // expected 0.1 above it.
    ground.transform().setLocal({0, -0.5f, 0}, {}, {15, 1, 40});
    ground.addComponent<engine::BoxCollider>();
    engine::SceneObject& blob = world.createTemplate("Blob");
    engine::SceneObject& hero = world.createObject("Hero");
    hero.transform().setPosition({0, 3, 0});
    auto& shadow = hero.addComponent<ShadowFixed>();
    shadow.fakeShadow = &blob;
    Frames(2);
    // shadowShow is a handle and has to be resolved; it gives null once the object is gone, which
    // the last check relies on.
    engine::SceneObject* made = world.resolve(shadow.shadowShow);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), &page);
    EXPECT_NEAR(made->transform().position().y, 0.1f, 1e-4f);
    hero.transform().setPosition({0, 60, 0});  // the ground is more than 50 below
    Frames(2);
    EXPECT_FALSE(made->activeSelf());
    hero.transform().setPosition({0, 3, 0});
    Frames(2);
    EXPECT_TRUE(made->activeSelf());
    // At height 3 the ground is in reach again, so this time the hiding comes from the status
    // alone.
    Modules::statusGame = StatusGame::bonusEffect;
    Frames(1);
    EXPECT_FALSE(made->activeSelf());
    shadow.RemoveShadow();
    Frames(1);
    EXPECT_EQ(world.resolve(shadow.shadowShow), nullptr);
}

}  // namespace
