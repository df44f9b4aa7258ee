// The whole game as it runs: the real start-up, the main scene and the
// autopilot playing. Headless frames (what a soak test or a server-side
// replay costs) and offscreen frames at 480x800, beside a clear-and-swap frame
// in the same window (the floor under any frame).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "content/GameBootstrap.h"
#include "core/Modules.h"
#include "platform/scene/World.h"
#include "platform/window/Screen.h"
#include "support/PeakMemory.h"

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr double kLaunchToMenu = 4.5;  // loading, pool and fade, with room to spare

// A day's mission and challenge, taken before the menu as a download would be:
// their pickups on the track wear the mission's model and the letter blocks.
void AcceptGoals() {
    Modules::dataMissionsUse = "20240517;stars;1;20;2;3";
    Modules::dataChallengeUse = "20240517;sprint;SPRINT;4;1,3";
}

// A first launch in a fresh data folder, past the loading screen and the
// tutorial, with the autopilot on.
struct GameRun {
    explicit GameRun(const char* name, bool goals = false) {
        GameOptions options;
        options.headless = true;
        options.seed = 7;
        options.autoplay = true;
        options.dataDir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(options.dataDir);
        game = std::make_unique<GameBootstrap>(options);
        game->StartUp();
        Modules::gameGuide = "NO";
        if (goals) AcceptGoals();
        game->world().advance(kLaunchToMenu);
    }
    std::unique_ptr<GameBootstrap> game;
};

void HeadlessAutopilotFrames(benchmark::State& state, bool goals) {
    GameRun run("quindle-bench-headless", goals);
    engine::World& world = run.game->world();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) world.advanceFrame(kFrame);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["simulatedFps"] = static_cast<double>(state.iterations()) / seconds;
    state.counters["speedGame"] = Modules::speedGame;
    state.counters["peakRssMB"] = peakResidentMiB();
}
void BM_HeadlessAutopilotFrame(benchmark::State& state) { HeadlessAutopilotFrames(state, false); }
// Ten minutes of game time.
BENCHMARK(BM_HeadlessAutopilotFrame)->Iterations(36000)->Unit(benchmark::kMicrosecond);
// The same with a mission and a challenge taken.
void BM_HeadlessAutopilotFrameWithGoals(benchmark::State& state) { HeadlessAutopilotFrames(state, true); }
BENCHMARK(BM_HeadlessAutopilotFrameWithGoals)->Iterations(36000)->Unit(benchmark::kMicrosecond);

// `effects` is the effects setting (0 high ... 2 low) the run is played with.
void OffscreenRunFrames(benchmark::State& state, int effects, bool goals = false) {
    GameRun run("quindle-bench-offscreen", goals);
    Modules::reducedEffect = effects;
    engine::World& world = run.game->world();
    std::unique_ptr<engine::Screen> screen = engine::Screen::open(world, {"bench", 480, 800, false, false});
    if (!screen) return state.SkipWithError("no OpenGL context");
    screen->renderer().setTextRasterizer(&run.game->presentation().text());
    world.advance(20.0);  // well into the run, at speed
    double busy = 0, floor = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        world.advanceFrame(kFrame);
        screen->present();
        glFinish();
        auto t1 = std::chrono::steady_clock::now();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);  // depth alone would be a masked clear of the packed depth-stencil
        screen->window().swap();
        glFinish();
        auto t2 = std::chrono::steady_clock::now();
        busy += std::chrono::duration<double, std::milli>(t1 - t0).count();
        floor += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["frameMs"] = busy / n;
    state.counters["emptyFrameMs"] = floor / n;
    const engine::Renderer::Stats& drawn = screen->renderer().stats();
    state.counters["meshesInView"] = drawn.meshesInView;
    state.counters["meshDrawCalls"] = drawn.meshDrawCalls;
    state.counters["uiDrawCalls"] = drawn.uiDrawCalls;
    state.counters["statusPlay"] = Modules::statusGame == StatusGame::play ? 1 : 0;
    state.counters["peakRssMB"] = peakResidentMiB();
}
void BM_OffscreenRunFrame(benchmark::State& state) { OffscreenRunFrames(state, 0); }
BENCHMARK(BM_OffscreenRunFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_OffscreenRunFrameWithGoals(benchmark::State& state) { OffscreenRunFrames(state, 0, true); }
BENCHMARK(BM_OffscreenRunFrameWithGoals)->Iterations(600)->Unit(benchmark::kMillisecond);

// The low effects setting: the roadside scenery gives way to a few large blocks.
void BM_OffscreenRunFrameLowEffects(benchmark::State& state) { OffscreenRunFrames(state, 2); }
BENCHMARK(BM_OffscreenRunFrameLowEffects)->Iterations(600)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
