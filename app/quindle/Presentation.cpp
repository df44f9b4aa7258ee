#include "Presentation.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"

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
