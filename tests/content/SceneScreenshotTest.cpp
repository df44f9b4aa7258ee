// A straight stretch of every scene, drawn offscreen and kept as
// track_<scene>.png in the build folder for a look.
#include <gtest/gtest.h>

#include <cmath>

#include "content/TrackSetup.h"
#include "core/Modules.h"
#include "core/ModulesFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/CurveController.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/SceneObject.h"
#include "support/OffscreenRenderer.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TrackCatalogueLoader.h"

namespace {

// The result is the sum of the red, green and blue differences on a 0 to 1 scale, so it runs from
// 0 for an exact match to 3; alpha is ignored. Rows are width * 4 bytes long with row 0 at the
// top, and x and y must lie inside the picture.
float Distance(const engine::Picture& p, int x, int y, const content::Colour& c) {
    const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + static_cast<size_t>(x)) * 4];
    return std::fabs(px[0] / 255.0f - c.r) + std::fabs(px[1] / 255.0f - c.g) + std::fabs(px[2] / 255.0f - c.b);
}

class SceneScreenshot : public ModulesFixture {};

TEST_F(SceneScreenshot, EverySceneShowsItsGroundUnderItsSky) {
    content::CatalogueLoad load = content::LoadTrackCatalogue(content::TrackContentFolder());
    ASSERT_TRUE(load.ok());
    for (size_t scene = 0; scene < load.catalogue.scenes.size(); ++scene) {
        // Modules is static and outlives the loop body, so its fields go back to their start
        // values before the next scene is built in a new world.
        ModulesFields().loadAll(StartValues());
        Modules::gameGuide = "NO";
        engine::World world;
        testing_support::OffscreenRenderer screen;
        // The skip returns from the whole test, so a machine without a context tries no further
        // scene.
        if (!screen.open(world, 480, 800)) GTEST_SKIP() << "no OpenGL context on this machine";
        ASSERT_TRUE(content::SetUpTrack(world, content::TrackContentFolder()).empty());
        auto* pool = Modules::Resolve(Modules::poolTerrains)->getComponent<CreatePoolTerrains>();
        // CallStart only begins filling the pool; the frames below carry the work on until
        // GetPercent reaches 1.
        pool->CallStart();
        while (pool->GetPercent() < 1.0f) world.advanceFrame(0.02);
        engine::SceneObject& cam = world.createObject("MainCamera");
        cam.transform().setPosition({0, 7, -9});
        cam.transform().setEuler({14, 0, 0});
        cam.addComponent<engine::Camera>();
        auto& curve = cam.addComponent<engine::CurveController>();
        curve.bendX = 0.6f;
        curve.bendY = -0.8f;
        curve.biasX = curve.biasY = 20;
        auto& terrain = cam.addComponent<TerrainController>();
        content::ConfigureTerrainController(terrain);
        world.createObject("Sun").transform().setEuler({50, -30, 0});
        world.find("Sun")->addComponent<engine::DirectionalLight>();
        // A frame of zero length takes the new components through an update before ResetTerrain,
        // without moving time on.
        world.advanceFrame(0);
        // The position in the catalogue doubles as the terrain type, and both indices must be set
        // before ResetTerrain lays out the track.
        Modules::indexTypeTerrain = static_cast<int>(scene);
        Modules::indexRunTerrain = 4;  // past the gentle start: trains, a ramp, a moving train
        Modules::statusGame = StatusGame::menu;
        terrain.ResetTerrain();
        engine::Picture picture;
        // Five frames are drawn with no time passing between them, and the last picture is kept.
        for (int i = 0; i < 5; ++i) picture = screen.frame(world);
        const content::SceneSpec& spec = load.catalogue.scenes[scene];
        ASSERT_TRUE(engine::writePng(picture, std::string(QUINDLE_BUILD_DIR) + "/track_" + spec.name + ".png"));
        const content::SceneLook& look = load.catalogue.looks.at(spec.look);
        // Near the bottom in the middle: the lit ground (or its second colour); at the top: the sky.
        EXPECT_LT(std::min(Distance(picture, 240, 760, look.ground), Distance(picture, 240, 760, look.groundLine)), 0.9f)
            << spec.name;
        EXPECT_LT(Distance(picture, 240, 10, look.sky), 0.5f) << spec.name;
        // The world dies at the end of this pass, so the static handles into it are emptied first.
        Modules::poolTerrains = Modules::poolOthers = {};
    }
}

}  // namespace
