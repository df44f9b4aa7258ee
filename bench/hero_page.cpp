// The character page's frames while its lists are built: the page opened
// (the characters' list, one animated model an entry and a physics step,
// and the large preview), then the hoverboards' tab (ten boards and the
// preview riding one). Each iteration opens the page afresh; the counters
// give the median, the 99th percentile and the worst of those frames (game
// logic, animation and UI layout; the drawing is measured by bench_render),
// and the worst in processor time.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>

#include "content/CharacterListSetup.h"
#include "content/TrackSetup.h"
#include "core/Modules.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/data/ContentFolder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"
#include "support/FrameTimes.h"
#include "ui/HeroPageLayout.h"
#include "ui/PageConstructHero.h"

namespace {

// This thread's processor time: a frame's own cost, without the time a loaded machine kept it waiting.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_HeroPageListFrames(benchmark::State& state) {
    engine::World world;
    world.makeCurrent();
    content::DefineGameLayers();
    world.addSystem<engine::PhysicsWorld>();
    world.addSystem<engine::AnimationSystem>();
    world.addSystem<engine::UiSystem>();
    content::SpawnCharacterList(world, engine::contentPath("powerups/tuning.json"));
    engine::SceneObject& root = content::BuildHeroPage(world);
    Modules::containHeroConstruct = root.handle();
    world.advanceFrame(1.0 / 60);
    root.setActive(true);
    PageConstructHero* page = PageConstructHero::Find();
    FrameTimes frames, processor;
    auto frame = [&] {
        const auto start = std::chrono::steady_clock::now();
        const double cpu = ThreadMs();
        world.advanceFrame(1.0 / 60);
        processor.add(ThreadMs() - cpu);
        frames.add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    for (auto _ : state) {
        page->CallStart();
        do frame();
        while (!page->ListsBuilt());
        page->ButtonBuySkisClick(false);
        do frame();
        while (!page->ListsBuilt());
    }
    state.counters["median_ms"] = frames.median();
    state.counters["p99_ms"] = frames.percentile(0.99);
    state.counters["worst_ms"] = frames.worst();
    state.counters["worst_cpu_ms"] = processor.worst();
    state.counters["frames"] = static_cast<double>(frames.count());
}
BENCHMARK(BM_HeroPageListFrames)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
