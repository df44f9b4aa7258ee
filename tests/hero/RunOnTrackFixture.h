#pragma once
// The real hero on the real track: the game's segment pool and power-up models
// built from the content, the main camera with its track controller, its
// follow and the run page, which lays the track and puts the hero on it as a
// menu reset does; then a run is under way, without the tutorial. No chaser,
// no HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../core/WorldFixture.h"

#include "content/CharacterListSetup.h"
#include "content/HeroTemplate.h"
#include "content/PowerUpModels.h"
#include "content/TrackSetup.h"
#include "core/Modules.h"
#include "hero/CameraController.h"
#include "hero/HeroController.h"
#include "hero/HeroPickups.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/data/ContentFolder.h"
#include "platform/math/Quat.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "track/TrackCatalogueLoader.h"
#include "ui/PageMainGame.h"
#include "ui/UiAnimators.h"

class RunOnTrack : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        content::DefineGameLayers();
        world.addSystem<engine::PhysicsWorld>().setGravity(content::RunGravity());
        world.addSystem<engine::AnimationSystem>();
        for (const std::string& e : content::SetUpTrack(world, content::TrackContentFolder())) ADD_FAILURE() << e;
        auto* pool = Modules::Resolve(Modules::poolTerrains)->getComponent<CreatePoolTerrains>();
        pool->CallStart();
        while (pool->GetPercent() < 1.0f) world.advanceFrame(0.02);
        Modules::listHeroUse.clear();
        content::BuildPowerUpModels(world, engine::contentPath("powerups/tuning.json"));
        content::SpawnCharacterList(world, engine::contentPath("powerups/tuning.json"));
        BuildMainCamera();
        Frames(2);  // the page lays the track and puts the hero on it
        heroObject = Modules::Resolve(Modules::mainCharacter);
        ASSERT_NE(heroObject, nullptr);
        hero = heroObject->getComponent<HeroController>();
        pickups = heroObject->getComponent<HeroPickups>();
        heroObject->transform().setEuler({0, 0, 0});  // as the start of a run turns it down the track
        Frames(30);  // settled on the track, the camera following
        Modules::statusGame = StatusGame::play;
        hero->ReStart();
        Frames(10);
    }
    void TearDown() override {
        Modules::mainCharacter = Modules::poolTerrains = Modules::poolOthers = {};
        Modules::listHeroUse.clear();
        WorldFixture::TearDown();
    }

    void BuildMainCamera() {
        engine::SceneObject& root = world.createObject("ContainMainGame");
        engine::SceneObject& cam = root.createChild("MainCamera");
        cam.setActive(false);  // configured complete before anything starts
        camera = &cam.addComponent<engine::Camera>();
        camera->fieldOfView = 60;
        content::CameraShots shots = content::LoadCameraShots();
        follow = &cam.addComponent<CameraController>();
        follow->originPoint = shots.runPosition;
        follow->originAngle = shots.runAngles;
        follow->timeFollow = shots.timeFollow;
        follow->frameHeight = shots.frame.height;
        follow->frameWidth = shots.frame.width;
        follow->frameMargin = shots.frame.margin;
        follow->frameMarginTop = shots.frame.marginTop;
        follow->frameDepth = shots.frame.depth;
        terrain = &cam.addComponent<TerrainController>();
        content::ConfigureTerrainController(*terrain);
        auto& page = cam.addComponent<PageMainGame>();
        page.containMainGame = &root;
        page.containUIPlay = &root.createChild("containUIPlay");
        cam.setActive(true);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.advanceFrame(1.0 / 60);
    }
    engine::Vec3 Position() const { return heroObject->transform().position(); }
    bool NormalScene() const {
        const std::vector<int>& normal = terrain->listIndexScenesNormal;
        return std::find(normal.begin(), normal.end(), terrain->indexScenesNow) != normal.end();
    }
    // The hero stands on the track and the track moves under it, scoring, for `seconds`.
    void ExpectRunningOn(float seconds) {
        float score = Modules::scorePlayer;
        float lowest = 1e9f, highest = -1e9f;
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            Frames(1);
            lowest = std::min(lowest, Position().y);
            highest = std::max(highest, Position().y);
        }
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_GT(lowest, -1.0f) << "the hero fell through the track";
        EXPECT_LT(highest, 12.0f) << "the hero hangs in the air";
        EXPECT_GT(Modules::scorePlayer, score + 1) << "the track stands still";
    }
    // Where a point of the world falls in the picture: -1 to 1 across and up
    // inside it; z is its depth in front of the camera.
    engine::Vec3 InPicture(engine::Vec3 p) {
        const engine::Transform& t = camera->transform();
        engine::Vec3 v = t.rotation().inverse().rotate(p - t.position());
        float slope = std::tan(camera->fieldOfView * 3.14159265f / 360.0f);
        engine::Vec2 screen = world.input().screenSize();
        return {v.x / (v.z * slope * screen.x / screen.y), v.y / (v.z * slope), v.z};
    }

    engine::SceneObject* heroObject = nullptr;
    HeroController* hero = nullptr;
    HeroPickups* pickups = nullptr;
    engine::Camera* camera = nullptr;
    CameraController* follow = nullptr;
    TerrainController* terrain = nullptr;
};
