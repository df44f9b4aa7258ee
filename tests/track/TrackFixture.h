#pragma once
// A headless world with a segment pool and the track controller, built from
// small hand-made segments, with the shared record at its start values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Modules.h"
#include "core/WorldFixture.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

struct SegmentSketch {
    std::string code;
    float length = 10;
    std::vector<std::string> alternatives = {};
    int percentRan = 0;
    bool supportMenu = true;
};

class TrackFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
    }
    void TearDown() override {
        Modules::poolTerrains = {};
        WorldFixture::TearDown();
    }

    engine::SceneObject& Template(const SegmentSketch& s) {
        engine::SceneObject& t = world.createTemplate(s.code);
        auto& info = t.addComponent<TerrainInformation>();
        info.codeTerrain = s.code;
        info.lengthTerrain = s.length;
        info.listTerrainRan = s.alternatives;
        info.percentRan = s.percentRan;
        info.supportMenu = s.supportMenu;
        return t;
    }

    // Builds the pool over `scenes` (code lists) and a controller with the
    // given normal and bonus scene indices.
    void Build(const std::vector<SegmentSketch>& segments, const std::vector<std::vector<std::string>>& scenes,
               std::vector<int> normal = {0, 1}, std::vector<int> bonus = {}) {
        engine::SceneObject& poolObject = world.createObject("PoolTerrains");
        pool = &poolObject.addComponent<CreatePoolTerrains>();
        for (const SegmentSketch& s : segments) pool->listTypeTerrain.push_back(&Template(s));
        for (const auto& codes : scenes) pool->listSceneTerrain.emplace_back(codes);
        Modules::poolTerrains = poolObject.handle();
        pool->CallStart();
        while (pool->GetPercent() < 1.0f) world.advanceFrame(0.02);
        engine::SceneObject& camera = world.createObject("MainCamera");
        terrain = &camera.addComponent<TerrainController>();
        terrain->listIndexScenesNormal = std::move(normal);
        terrain->listIndexScenesBonus = std::move(bonus);
        world.advanceFrame(0);  // onStart: finds the pool
    }

    std::vector<std::string> ChainCodes() const {
        std::vector<std::string> out;
        for (const TerrainInformation* t : terrain->listShowTerrain) out.push_back(t->codeTerrain);
        return out;
    }
    float Z(size_t i) const { return terrain->listShowTerrain[i]->transform().position().z; }
    // Every visible segment starts where the one before it ends.
    void ExpectContiguous() const {
        for (size_t i = 1; i < terrain->listShowTerrain.size(); ++i) {
            // Laid in reverse, each segment lies behind the one before it.
            bool forward = terrain->runFront >= 1;
            size_t near = forward ? i - 1 : i, far = forward ? i : i - 1;
            float gap = (Z(far) - 0.5f * terrain->listShowTerrain[far]->lengthTerrain) -
                        (Z(near) + 0.5f * terrain->listShowTerrain[near]->lengthTerrain);
            EXPECT_NEAR(gap, 0.0f, 1e-3f) << "between " << i - 1 << " and " << i;
        }
    }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) world.advanceFrame(dt);
    }

    CreatePoolTerrains* pool = nullptr;
    TerrainController* terrain = nullptr;
};
