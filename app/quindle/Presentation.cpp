/*
 * Opens the game's window with its icon and saves frames as PNG files. open() returns either a
 * Presentation that already holds a screen or nullptr, which is why the other methods use screen_
 * without a null check.
 */
#include "Presentation.h"

#include "content/AppIcon.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"

namespace {
constexpr int kWindowIconSize = 64;  // what window managers and task bars show well
}

std::unique_ptr<Presentation> Presentation::open(engine::World& world, bool visible, engine::TextRasterizer& text,
                                                  const engine::WindowState& state) {
    // Plain new, because std::make_unique cannot reach the private constructor.
    std::unique_ptr<Presentation> p(new Presentation());
    const engine::Picture icon = content::PaintAppIcon(kWindowIconSize);
    p->screen_ = engine::Screen::open(world, {"Quindle - Multiplayer Runner", state.width, state.height, visible, true,
                                              state.x, state.y, state.fullscreen, visible, &icon,
                                              engine::Device::instance().applicationId()});
    if (!p->screen_) return nullptr;
    p->screen_->renderer().setTextRasterizer(&text);
    return p;
}

bool Presentation::screenshot(const std::filesystem::path& file, std::string& why) {
    // Presenting first makes the file show the world as it is now, not the last frame drawn.
    screen_->present();
    if (screen_->screenshot(file)) return true;
    why = "the frame could not be read back or written (see the log)";
    return false;
}
