/*
 * Opens the window first and creates the renderer only if that worked; each frame then feeds input
 * to the world, advances it, draws and captures the picture.
 */
#include "support/OffscreenRenderer.h"

namespace testing_support {

bool OffscreenRenderer::open(engine::World& world, int width, int height) {
    window = engine::Window::open({"test", width, height, false, false});
    if (!window) return false;
    renderer = engine::Renderer::create(world);
    return renderer != nullptr;
}

engine::Picture OffscreenRenderer::frame(engine::World& world) {
    window->pumpEvents(world.input());
    world.advanceFrame(1.0 / 60);
    renderer->render(window->drawableSize());
    return renderer->capture();
}

}  // namespace testing_support
