/*
 * Opens the visible window and repeats one cycle: pump events, give the input the drawable size,
 * advance the World by the time the pacer returns, and present. A closed window, a quit request or
 * the time limit ends the loop with exit code 0, while a failed open returns 1.
 */
#include "WindowedRun.h"

#include <iostream>

#include "Presentation.h"
#include "content/GameBootstrap.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/time/FramePacer.h"

int RunWindowed(GameBootstrap& game, std::optional<double> maxTime) {
    engine::World& world = game.world();
    std::unique_ptr<Presentation> presentation = Presentation::open(world, true, game.presentation().text());
    if (!presentation) {
        std::cerr << "quindle: no window or OpenGL 3.3 context here (see the log); --headless runs without one\n";
        return 1;
    }
    engine::Screen& screen = presentation->screen();
    int fps = world.time().targetFrameRate();
    engine::FramePacer pacer(fps);
    while (screen.pumpEvents() && !engine::Device::instance().quitRequested()) {
        // Checked between frames, so the last frame may run past the limit by part of its length.
        if (maxTime && world.time().unscaledTime() >= *maxTime) break;
        world.input().setScreenSize(screen.window().drawableSize());
        world.advanceFrame(pacer.waitForNextFrame());
        screen.present();
        if (world.time().targetFrameRate() != fps) {
            fps = world.time().targetFrameRate();
            pacer.setTargetFrameRate(fps);
        }
    }
    engine::logInfo("window closed; quitting");
    return 0;
}
