#include "Presentation.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"

std::unique_ptr<Presentation> Presentation::open(engine::World& world, bool visible, engine::TextRasterizer& text,
                                                  const engine::WindowState& state) {
    std::unique_ptr<Presentation> p(new Presentation());
    p->screen_ = engine::Screen::open(world, {"Quindle - Multiplayer Runner", state.width, state.height, visible, true,
                                              state.x, state.y, state.fullscreen, visible});
    if (!p->screen_) return nullptr;
    p->screen_->renderer().setTextRasterizer(&text);
    return p;
}

bool Presentation::screenshot(const std::filesystem::path& file, std::string& why) {
    screen_->present();
    if (screen_->screenshot(file)) return true;
    why = "the frame could not be read back or written (see the log)";
    return false;
}
