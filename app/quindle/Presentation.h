#pragma once
// The picture side of a run: the window (shown, or hidden for --offscreen)
// and the renderer, drawing texts with the game's rasterizer. Headless runs make none.
#include <filesystem>
#include <memory>

#include "platform/text/TextRasterizer.h"
#include "platform/window/Screen.h"
#include "platform/window/WindowState.h"

class Presentation {
public:
    // nullptr (logged) when there is no display, GL context or shader support.
    // `text` must outlive the presentation. A visible window opens as `state`
    // says and takes game controllers.
    static std::unique_ptr<Presentation> open(engine::World& world, bool visible, engine::TextRasterizer& text,
                                              const engine::WindowState& state = {});

    engine::Screen& screen() { return *screen_; }
    // Draws the current state and writes it as a PNG.
    bool screenshot(const std::filesystem::path& file, std::string& why);

private:
    Presentation() = default;

    std::unique_ptr<engine::Screen> screen_;
};
