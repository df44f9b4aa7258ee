/*
 * Runs the game loop in a visible window. Each pass pumps the window's events, checks the reasons
 * to stop, waits for the pacer, advances the world by the time the pacer returns and draws the
 * result. The window's place is loaded before it opens and saved once the loop has ended.
 */
#include "WindowedRun.h"

#include <iostream>

#include "Presentation.h"
#include "content/GameBootstrap.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/time/FramePacer.h"
#include "platform/window/WindowState.h"

namespace {
constexpr const char* kWindowStateFile = "window.json";  // in the data folder
// While minimised nothing is drawn and the game ticks this seldom: it keeps
// its connections alive without spinning.
constexpr int kMinimisedWaitMs = 100;
}  // namespace

int RunWindowed(GameBootstrap& game, std::optional<double> maxTime) {
    engine::World& world = game.world();
    const std::filesystem::path stateFile = engine::Device::instance().dataDir() / kWindowStateFile;
    std::unique_ptr<Presentation> presentation =
        Presentation::open(world, true, game.presentation().text(), engine::loadWindowState(stateFile, {}));
    if (!presentation) {
        std::cerr << "quindle: no window or OpenGL 3.3 context here (see the log); --headless runs without one\n";
        return 1;
    }
    engine::Screen& screen = presentation->screen();
    int fps = world.time().targetFrameRate();
    engine::FramePacer pacer(fps);
    while (screen.pumpEvents() && !engine::Device::instance().quitRequested()) {
        // Tested between frames, so the run ends at the first frame boundary at or past the limit.
        if (maxTime && world.time().unscaledTime() >= *maxTime) break;
        // Read once per pass: a window restored during the wait below is drawn from the next pass
        // on.
        const bool minimised = screen.window().minimized();
        if (minimised) screen.window().waitForEvent(kMinimisedWaitMs);
        world.input().setScreenSize(screen.window().drawableSize());
        world.advanceFrame(pacer.waitForNextFrame());
        if (!minimised) screen.present();
        // The game can change its target rate while running; the pacer is told only when it
        // differs from fps.
        if (world.time().targetFrameRate() != fps) {
            fps = world.time().targetFrameRate();
            pacer.setTargetFrameRate(fps);
        }
    }
    engine::saveWindowState(stateFile, screen.window().state());
    engine::logInfo("window closed; quitting");
    return 0;
}
