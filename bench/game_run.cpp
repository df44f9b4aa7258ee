// The whole game as it runs: the real start-up, the main scene and the
// autopilot playing. Headless frames (what a soak test or a server-side
// replay costs) and offscreen frames at 480x800, beside a clear-and-swap frame
// in the same window (the floor under any frame); every frame from the menu
// into a run drawn as it comes (the hitches a player sees); and the launch to
// the menu on the real clock, as the windowed game paces it.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "content/GameBootstrap.h"
#include "core/Modules.h"
#include "platform/scene/World.h"
#include "platform/time/FramePacer.h"
#include "platform/window/Screen.h"
#include "support/FrameTimes.h"
#include "support/PeakMemory.h"
#include "ui/PageMainGame.h"

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr double kLaunchToMenu = 4.5;  // loading, pool and fade, with room to spare
constexpr double kRunAfterMenu = 12.0;  // the menu, the tap, the start and the first seconds of play

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

GameOptions FirstLaunch(const char* name, bool headless) {
    GameOptions options;
    options.headless = headless;
    options.seed = 7;
    options.autoplay = true;
    options.dataDir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(options.dataDir);
    return options;
}

bool MenuShown() {
    PageMainGame* page = PageMainGame::Find();
    return page && Modules::statusGame == StatusGame::menu && page->containUIMenu &&
           page->containUIMenu->activeInHierarchy();
}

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
        game = std::make_unique<GameBootstrap>(FirstLaunch(name, true));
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

// `effects` is the effects setting (0 high ... 2 low) the run is played with;
// `topSpeed` puts the track at its top speed, where segments are laid fastest.
void OffscreenRunFrames(benchmark::State& state, int effects, bool topSpeed, bool goals = false) {
    GameRun run("quindle-bench-offscreen", goals);
    Modules::reducedEffect = effects;
    engine::World& world = run.game->world();
    std::unique_ptr<engine::Screen> screen = engine::Screen::open(world, {"bench", 480, 800, false, false});
    if (!screen) return state.SkipWithError("no OpenGL context");
    screen->renderer().setTextRasterizer(&run.game->presentation().text());
    world.advance(20.0);  // well into the run, at speed
    if (topSpeed) Modules::speedGame = Modules::maxSpeedGame;
    FrameTimes busy, floor;
    double stepping = 0, cpuStart = processCpuMs();
    for (auto _ : state) {
        if (topSpeed) Modules::speedGame = Modules::maxSpeedGame;  // a new run starts slow again
        auto t0 = std::chrono::steady_clock::now();
        world.advanceFrame(kFrame);
        stepping += msSince(t0);
        screen->present();
        glFinish();
        busy.add(msSince(t0));
        auto t1 = std::chrono::steady_clock::now();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);  // depth alone would be a masked clear of the packed depth-stencil
        screen->window().swap();
        glFinish();
        floor.add(msSince(t1));
    }
    // Every thread's CPU time, the clear-and-swap frames' too (they cost little beside it).
    state.counters["cpuMsPerFrame"] = (processCpuMs() - cpuStart) / static_cast<double>(busy.count());
    state.counters["frameMs"] = busy.mean();
    state.counters["frameMedianMs"] = busy.median();
    state.counters["frameP99Ms"] = busy.percentile(0.99);
    state.counters["frameWorstMs"] = busy.worst();
    state.counters["stepMs"] = stepping / static_cast<double>(busy.count());  // the game's frame without the drawing
    state.counters["emptyFrameMs"] = floor.mean();
    state.counters["ratioToEmpty"] = busy.median() / floor.median();
    const engine::Renderer::Stats& drawn = screen->renderer().stats();
    state.counters["meshesInView"] = drawn.meshesInView;
    state.counters["meshDrawCalls"] = drawn.meshDrawCalls;
    state.counters["uiDrawCalls"] = drawn.uiDrawCalls;
    state.counters["statusPlay"] = Modules::statusGame == StatusGame::play ? 1 : 0;
    state.counters["speedGame"] = Modules::speedGame;
    state.counters["peakRssMB"] = peakResidentMiB();
}
void BM_OffscreenRunFrame(benchmark::State& state) { OffscreenRunFrames(state, 0, false); }
BENCHMARK(BM_OffscreenRunFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_OffscreenRunFrameTopSpeed(benchmark::State& state) { OffscreenRunFrames(state, 0, true); }
BENCHMARK(BM_OffscreenRunFrameTopSpeed)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_OffscreenRunFrameWithGoals(benchmark::State& state) { OffscreenRunFrames(state, 0, false, true); }
BENCHMARK(BM_OffscreenRunFrameWithGoals)->Iterations(600)->Unit(benchmark::kMillisecond);

// The low effects setting: the roadside scenery gives way to a few large blocks.
void BM_OffscreenRunFrameLowEffects(benchmark::State& state) { OffscreenRunFrames(state, 2, false); }
BENCHMARK(BM_OffscreenRunFrameLowEffects)->Iterations(600)->Unit(benchmark::kMillisecond);

// Every frame drawn from the launch on (fixed clock), as an offscreen run
// draws them: the frame that first shows the menu (the main scene is built in
// it), then the worst frame after it, over the menu, the tap to play, the
// start and the first seconds of the run (first uses of shaders, meshes and
// textures show here), and the worst frame of the loading screen.
void BM_FramesAfterMenu(benchmark::State& state) {
    for (auto _ : state) {
        auto game = std::make_unique<GameBootstrap>(FirstLaunch("quindle-bench-after-menu", true));
        game->StartUp();
        Modules::gameGuide = "NO";
        engine::World& world = game->world();
        std::unique_ptr<engine::Screen> screen = engine::Screen::open(world, {"bench", 480, 800, false, false});
        if (!screen) return state.SkipWithError("no OpenGL context");
        screen->renderer().setTextRasterizer(&game->presentation().text());
        FrameTimes beforeMenu, afterMenu;
        double menuAt = -1, worstAt = 0, firstRunFrame = 0, menuFrame = 0;
        while (menuAt < 0 || world.time().unscaledTime() < menuAt + kRunAfterMenu) {
            auto t0 = std::chrono::steady_clock::now();
            world.advanceFrame(kFrame);
            screen->present();
            glFinish();
            double ms = msSince(t0);
            if (menuAt < 0 && MenuShown()) {
                menuAt = world.time().unscaledTime();
                menuFrame = ms;
                continue;
            }
            if (menuAt < 0) {
                beforeMenu.add(ms);
                continue;
            }
            if (ms > afterMenu.worst()) worstAt = world.time().unscaledTime() - menuAt;
            if (firstRunFrame == 0 && Modules::statusGame != StatusGame::menu) firstRunFrame = ms;
            afterMenu.add(ms);
        }
        state.counters["menuFirstFrameMs"] = menuFrame;
        state.counters["worstAfterMenuMs"] = afterMenu.worst();
        state.counters["worstAtS"] = worstAt;  // seconds after the menu showed
        state.counters["p99AfterMenuMs"] = afterMenu.percentile(0.99);
        state.counters["medianAfterMenuMs"] = afterMenu.median();
        state.counters["firstRunFrameMs"] = firstRunFrame;
        state.counters["worstBeforeMenuMs"] = beforeMenu.worst();
        state.counters["statusPlay"] = Modules::statusGame == StatusGame::play ? 1 : 0;
        screen.reset();
        game.reset();
    }
}
BENCHMARK(BM_FramesAfterMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

// From the launch (the game's services made) to the first frame shown with
// the menu, on the real clock paced to 60 fps as the windowed game runs it,
// beside the game clock at that frame (the designed waits of the loading
// screen and its fade, as counted by the frames).
void BM_LaunchToMenuRealClock(benchmark::State& state) {
    for (auto _ : state) {
        auto launch = std::chrono::steady_clock::now();
        auto game = std::make_unique<GameBootstrap>(FirstLaunch("quindle-bench-launch", false));
        game->StartUp();
        engine::World& world = game->world();
        std::unique_ptr<engine::Screen> screen = engine::Screen::open(world, {"bench", 480, 800, false, true});
        if (!screen) return state.SkipWithError("no OpenGL context");
        screen->renderer().setTextRasterizer(&game->presentation().text());
        double firstFrameMs = msSince(launch);
        engine::FramePacer pacer(world.time().targetFrameRate());
        while (!MenuShown()) {
            world.advanceFrame(pacer.waitForNextFrame());
            screen->present();
            glFinish();
        }
        double toMenuMs = msSince(launch);
        state.counters["launchToMenuS"] = toMenuMs / 1000;
        state.counters["gameClockAtMenuS"] = world.time().unscaledTime();
        state.counters["beyondGameClockMs"] = toMenuMs - 1000 * world.time().unscaledTime();
        state.counters["launchToFirstFrameMs"] = firstFrameMs;
        screen.reset();
        game.reset();
    }
}
BENCHMARK(BM_LaunchToMenuRealClock)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
