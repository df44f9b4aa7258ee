#pragma once
// The picture side of a run: the window (shown, or hidden for --offscreen),
// the renderer and the fonts its texts are drawn with. Headless runs make none.
#include <filesystem>
#include <memory>

#include "platform/text/FontLibrary.h"
#include "platform/text/FontTextRasterizer.h"
#include "platform/window/Screen.h"

class Presentation {
public:
    // nullptr (logged) when there is no display, GL context or shader support.
    static std::unique_ptr<Presentation> open(engine::World& world, bool visible);

    engine::Screen& screen() { return *screen_; }
    // Draws the current state and writes it as a PNG.
    bool screenshot(const std::filesystem::path& file, std::string& why);

private:
    Presentation() = default;

    engine::FontLibrary fonts_;
    std::unique_ptr<engine::FontTextRasterizer> text_;
    std::unique_ptr<engine::Screen> screen_;
};
