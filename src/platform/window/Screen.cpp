/*
 * Ties one World to a window and a renderer: input flows from the window into the World, frames
 * from the renderer to the window.
 */
#include "platform/window/Screen.h"

#include "platform/core/Log.h"
#include "platform/render/PngFile.h"
#include "platform/scene/World.h"

namespace engine {

std::unique_ptr<Screen> Screen::open(World& world, const WindowOptions& options) {
    std::unique_ptr<Window> window = Window::open(options);
    if (!window) return nullptr;
    // Comes after the window, whose GL context must exist first; if this fails, the window closes
    // on return.
    std::unique_ptr<Renderer> renderer = Renderer::create(world);
    if (!renderer) return nullptr;
    return std::unique_ptr<Screen>(new Screen(world, std::move(window), std::move(renderer)));
}

bool Screen::pumpEvents() { return window_->pumpEvents(world_.input()); }

void Screen::present() {
    // The size is read every frame, so a resize needs no extra handling.
    renderer_->render(window_->drawableSize());
    window_->swap();
}

bool Screen::screenshot(const std::filesystem::path& file) const {
    Picture frame = renderer_->capture();
    if (frame.empty()) {
        logWarn("screenshot '{}': no frame has been drawn yet", file.string());
        return false;
    }
    return writePng(frame, file);
}

}  // namespace engine
