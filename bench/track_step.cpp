// The track's cost, headless: building the whole segment pool at start-up
// (templates plus one instance per code), and one 60 fps frame of play with
// the full visible chain at the top speed: moving and recycling segments,
// spread resets, pickup and obstacle steps. With and without the physics
// service (the chain then moves the physics frame and colliders join and
// leave as segments are laid and retired). Reports heap allocations per frame.
#include <benchmark/benchmark.h>

#include "content/TrackSetup.h"
#include "core/Modules.h"
#include "platform/core/AllocationCounter.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TrackCatalogueLoader.h"

namespace {

struct Track {
    engine::World world;
    TerrainController* terrain = nullptr;

    explicit Track(bool physics) {
        engine::setLogLevel(engine::LogLevel::Warn);
        world.makeCurrent();
        if (physics) world.addSystem<engine::PhysicsWorld>();
        Modules::gameGuide = "NO";
        content::SetUpTrack(world, content::TrackContentFolder());
        auto* pool = Modules::Resolve(Modules::poolTerrains)->getComponent<CreatePoolTerrains>();
        pool->CallStart();
        while (pool->GetPercent() < 1.0f) world.advanceFrame(0.02);
        terrain = &world.createObject("MainCamera").addComponent<TerrainController>();
        content::ConfigureTerrainController(*terrain);
        world.advanceFrame(0);
    }
    ~Track() { Modules::poolTerrains = Modules::poolOthers = {}; }
};

void BM_BuildPool(benchmark::State& state) {
    for (auto _ : state) {
        Track track(false);
        benchmark::DoNotOptimize(track.terrain);
    }
}
BENCHMARK(BM_BuildPool)->Unit(benchmark::kMillisecond);

void BM_TrackFrameTopSpeed(benchmark::State& state) {
    Track track(state.range(0) != 0);
    Modules::statusGame = StatusGame::menu;
    track.terrain->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = Modules::maxSpeedGame;
    engine::Random::global().seed(3);
    track.world.advance(12.0);
    uint64_t allocations = engine::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        track.world.advanceFrame(1.0 / 60);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(engine::allocationCount() - allocations) / static_cast<double>(std::max<int64_t>(frames, 1));
    state.counters["visible"] = static_cast<double>(track.terrain->listShowTerrain.size());
}
BENCHMARK(BM_TrackFrameTopSpeed)->Arg(0)->Arg(1)->ArgName("physics")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
