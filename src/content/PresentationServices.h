#pragma once
// The services that make the game seen, heard and touched: UI layout and
// pointer/keyboard routing (headless too, so scripts press real buttons),
// the sound device (never opened headless), every synthesised clip, and the
// per-language font lists behind the text rasterizer. The clips are
// synthesised on a thread of their own, so that the window opens meanwhile.
#include <future>

#include "platform/audio/ClipLibrary.h"
#include "platform/scene/World.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/FontTextRasterizer.h"

class PresentationServices {
public:
    PresentationServices(engine::World& world, bool headless);

    // Waits for the synthesis the first time.
    engine::ClipLibrary& clips();
    engine::FontLibrary& fonts() { return fonts_; }
    engine::TextRasterizer& text() { return text_; }

private:
    engine::ClipLibrary clips_;
    std::future<void> synthesis_;  // declared after the library it fills: finished before it goes
    engine::FontLibrary fonts_;
    engine::FontTextRasterizer text_{fonts_};
};
