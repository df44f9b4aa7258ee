// One frame of a running hero at top track speed: the real hero template on
// 40 ground pieces and 60 obstacles in the outer lanes scrolling past at 58
// units per second, the hero switching lanes, jumping and rolling in a fixed
// rhythm. Reports the time per frame, allocations per frame and peak memory.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/HeroTemplate.h"
#include "content/TrackSetup.h"
#include "core/Modules.h"
#include "hero/HeroController.h"
#include "platform/core/AllocationCounter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Layers.h"
#include "platform/scene/World.h"
#include "track/BarrierInformation.h"
#include "support/PeakMemory.h"

namespace {
constexpr float kSpeed = 58.0f;
constexpr float kLoop = 400.0f;  // pieces that pass behind the hero come back this far ahead

engine::SceneObject& Piece(engine::World& world, engine::Vec3 centre, engine::Vec3 size, const char* layer) {
    engine::SceneObject& o = world.createObject("Piece");
    o.setLayer(engine::Layers::index(layer));
    o.transform().setPosition(centre);
    o.transform().setLocalScale(size);
    o.addComponent<engine::BoxCollider>();
    return o;
}

void HeroRunFrame(benchmark::State& state) {
    engine::World world;
    world.makeCurrent();
    content::DefineGameLayers();
    world.addSystem<engine::PhysicsWorld>().setGravity(content::RunGravity());
    std::vector<engine::SceneObject*> moving;
    for (int i = 0; i < 40; ++i)
        moving.push_back(&Piece(world, {0, -0.5f, -20 + 10.0f * i + 5}, {16, 1, 10}, "Vexa-Terrain"));
    for (int i = 0; i < 60; ++i) {
        engine::SceneObject& o = Piece(world, {i % 2 ? 10.0f : -10.0f, 2.5f, 6.0f * i}, {3, 5, 4}, "Vexa-Barrier");
        o.addComponent<BarrierInformation>();
        moving.push_back(&o);
    }
    engine::SceneObject& heroObject = content::SpawnHero(world, {0, 0.01f, 0});
    auto* hero = heroObject.getComponent<HeroController>();
    Modules::gameGuide = "NO";
    Modules::distanceEnemy = 2;
    world.advance(0.1);
    Modules::statusGame = StatusGame::play;
    hero->ReStart();
    int64_t frame = 0;
    auto step = [&] {
        for (engine::SceneObject* o : moving) {
            engine::Vec3 p = o->transform().position();
            p.z -= kSpeed / 60.0f;
            if (p.z < -40) p.z += kLoop;
            o->transform().setPosition(p);
        }
        switch (frame++ % 240) {
            case 0: hero->MoveLeft(true); break;
            case 40: hero->MoveUp(true); break;
            case 120: hero->MoveRight(true); break;
            case 160: hero->MoveDown(true); break;
            default: break;
        }
        world.advanceFrame(1.0 / 60);
    };
    for (int i = 0; i < 600; ++i) step();  // clips bound, buffers sized, the chaser's first step back done
    uint64_t allocationsBefore = engine::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(engine::allocationCount() - allocationsBefore) / static_cast<double>(frames);
    state.counters["still_playing"] = Modules::statusGame == StatusGame::play ? 1 : 0;
    state.counters["peak_rss_MiB"] = peakResidentMiB();
    Modules::mainCharacter = {};
}
BENCHMARK(HeroRunFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
