#pragma once
// A hidden window with a live renderer for rendering tests. Without an X
// display it uses SDL's offscreen driver (OpenGL on Mesa's llvmpipe).
#include <memory>

#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/window/Window.h"

namespace testing_support {

struct OffscreenRenderer {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;

    // False when this machine can make no GL context (the caller skips).
    bool open(engine::World& world, int width = 480, int height = 800);
    // Advances the world one 60 Hz frame and draws it at the window's size.
    engine::Picture frame(engine::World& world);
};

}  // namespace testing_support
