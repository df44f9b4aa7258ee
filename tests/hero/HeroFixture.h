#pragma once
// A headless world with physics on a flat ground strip (its top at y = 0), the
// real hero template put on it by the run page, standing in the centre lane,
// running, with the page reading the pointer. Modules starts at its defaults, tutorial off.
#include <gtest/gtest.h>

#include "../core/WorldFixture.h"

#include "content/CharacterListSetup.h"
#include "content/HeroTemplate.h"
#include "content/TrackSetup.h"
#include "core/Modules.h"
#include "core/ModulesFields.h"
#include "hero/HeroController.h"
#include "platform/core/FieldTable.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Random.h"
#include "platform/data/ContentFolder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/BarrierInformation.h"
#include "ui/PageMainGame.h"

class HeroFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        content::DefineGameLayers();
        world.addSystem<engine::PhysicsWorld>().setGravity(content::RunGravity());
        Box("Ground", {0, -0.5f, 0}, {30, 1, 400}).setLayer(engine::Layers::index("Vexa-Terrain"));
        world.addSystem<engine::AnimationSystem>();
        Modules::listHeroUse.clear();
        content::SpawnCharacterList(world, engine::contentPath("powerups/tuning.json"));
        // The run page puts the hero on the track (facing the menu camera) when it starts.
        pageObject = &world.createObject("PageMainGame");
        page = &pageObject->addComponent<PageMainGame>();
        page->containUIPlay = &world.createObject("containUIPlay");  // the run's touch surface
        page->containMainGame = &world.createObject("containMainGame");  // where the page puts the hero
        Frames(2);
        heroObject = Modules::Resolve(Modules::mainCharacter);
        ASSERT_NE(heroObject, nullptr);
        hero = heroObject->getComponent<HeroController>();
        // As the start of a run leaves it: facing down the track, in play.
        heroObject->transform().setPosition({0, 0.01f, 0});
        heroObject->transform().setEuler({0, 0, 0});
        Modules::statusGame = StatusGame::play;
        page->containUIPlay->setActive(true);  // the menu hid it
        Frames(50);  // settled on the ground
        hero->ReStart();
        Frames(10);
    }
    void TearDown() override {
        Modules::mainCharacter = {};
        Modules::listHeroUse.clear();
        WorldFixture::TearDown();
    }

    engine::SceneObject& Box(const char* name, engine::Vec3 centre, engine::Vec3 size) {
        engine::SceneObject& o = world.createObject(name);
        o.transform().setPosition(centre);
        o.transform().setLocalScale(size);
        o.addComponent<engine::BoxCollider>();
        return o;
    }
    // An obstacle part as the track builds them: on the barrier layer, described.
    engine::SceneObject& Obstacle(const char* name, engine::Vec3 centre, engine::Vec3 size,
                                  TypeBarrier kind = TypeBarrier::normal, TypeFalling falling = TypeFalling::front) {
        engine::SceneObject& o = Box(name, centre, size);
        o.setLayer(engine::Layers::index("Vexa-Barrier"));
        auto& b = o.addComponent<BarrierInformation>();
        b.typeBarrier = kind;
        b.typeFalling = falling;
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.advanceFrame(1.0 / 60);
    }
    // Moves `o` toward the hero (-z) at `speed` units per second for `frames` frames.
    void Approach(engine::SceneObject& o, float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            o.transform().translate({0, 0, -speed / 60.0f});
            Frames(1);
        }
    }
    engine::Vec3 Position() const { return heroObject->transform().position(); }

    engine::SceneObject* heroObject = nullptr;
    HeroController* hero = nullptr;
    engine::SceneObject* pageObject = nullptr;
    PageMainGame* page = nullptr;
};
