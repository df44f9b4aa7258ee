#include "Presentation.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "platform/time/FramePacer.h"

namespace {
constexpr int kDefaultFramesPerSecond = 60;
}

std::unique_ptr<Presentation> Presentation::open(engine::World& world, bool visible) {
    std::unique_ptr<Presentation> p(new Presentation());
    p->screen_ = engine::Screen::open(world, {"Quindle - Multiplayer Runner", 480, 800, visible, true});
    if (!p->screen_) return nullptr;
    std::filesystem::path fontFile = std::filesystem::path(QUINDLE_CONTENT_DIR) / "fonts.json";
    p->fonts_.loadFontLists(fontFile);  // a missing or broken file is logged there; texts then show boxes
    p->text_ = std::make_unique<engine::FontTextRasterizer>(p->fonts_);
    p->screen_->renderer().setTextRasterizer(p->text_.get());
    return p;
}

bool Presentation::screenshot(const std::filesystem::path& file, std::string& why) {
    screen_->present();
    if (screen_->screenshot(file)) return true;
    why = "the frame could not be read back or written (see the log)";
    return false;
}

int runWindowed(engine::World& world, Presentation& presentation) {
    int fps = world.time().targetFrameRate() > 0 ? world.time().targetFrameRate() : kDefaultFramesPerSecond;
    engine::FramePacer pacer(fps);
    while (!engine::Device::instance().quitRequested()) {
        if (!presentation.screen().pumpEvents()) break;
        world.advanceFrame(pacer.waitForNextFrame());
        presentation.screen().present();
        if (world.time().targetFrameRate() > 0 && world.time().targetFrameRate() != fps) {
            fps = world.time().targetFrameRate();
            pacer.setTargetFrameRate(fps);
        }
    }
    engine::logInfo("window closed; quitting");
    return 0;
}
