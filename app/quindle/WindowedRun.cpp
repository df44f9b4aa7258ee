#include "WindowedRun.h"

#include <iostream>

#include "content/GameBootstrap.h"
#include "platform/device/Device.h"
#include "platform/time/FramePacer.h"
#include "platform/window/Screen.h"

int RunWindowed(GameBootstrap& game, std::optional<double> maxTime) {
    engine::World& world = game.world();
    std::unique_ptr<engine::Screen> screen =
        engine::Screen::open(world, {"Quindle - Multiplayer Runner", 480, 800, true, true});
    if (!screen) {
        std::cerr << "quindle: no window can be opened here (see the log); --headless runs without one\n";
        return 1;
    }
    game.presentation().AttachScreen(*screen);
    engine::FramePacer pacer(world.time().targetFrameRate());
    while (screen->pumpEvents() && !engine::Device::instance().quitRequested()) {
        if (maxTime && world.time().unscaledTime() >= *maxTime) break;
        world.input().setScreenSize(screen->window().drawableSize());
        world.advanceFrame(pacer.waitForNextFrame());
        screen->present();
    }
    return 0;
}
