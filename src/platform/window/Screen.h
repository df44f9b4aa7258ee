#pragma once
// What a run with a picture needs: the window (visible or hidden) and the
// renderer drawing one World into it. Headless runs make none.
// Destroy it before the World it draws.
#include <filesystem>
#include <memory>

#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

namespace engine {

class World;

class Screen {
public:
    // nullptr (logged) when no window, GL context or shaders are to be had.
    static std::unique_ptr<Screen> open(World& world, const WindowOptions& options);

    // Moves window events into the World's input; false once the window was closed.
    bool pumpEvents();
    // Draws the World as it is now and shows it.
    void present();
    // Writes the last frame shown as a PNG; false (logged) when it cannot.
    bool screenshot(const std::filesystem::path& file) const;

    Window& window() { return *window_; }
    Renderer& renderer() { return *renderer_; }

private:
    Screen(World& world, std::unique_ptr<Window> window, std::unique_ptr<Renderer> renderer)
        : world_(world), window_(std::move(window)), renderer_(std::move(renderer)) {}

    World& world_;
    std::unique_ptr<Window> window_;     // outlives the renderer: it holds the GL context
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
