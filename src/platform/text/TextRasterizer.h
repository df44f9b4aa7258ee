#pragma once
// Turns a Text's content into pixels. The UI renderer draws through this
// interface; the font-backed implementation (shaping, bidi, font lists per
// language) lives beside it. Results are cached by the implementation, so a
// caller may ask every frame.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/ui/Text.h"

namespace engine {

struct TextRequest {
    std::string text;
    std::string fontList;      // e.g. "A" or "B" of the current language
    int pixelSize = 24;
    Color color{1, 1, 1, 1};   // colour of untagged runs
    TextAlign alignment = TextAlign::MiddleCenter;
    bool richText = true;
    bool wrap = false;
    float maxWidth = 0;        // wrapping width in pixels (0: no limit)
};

// Straight (not premultiplied) RGBA8, rows top to bottom.
struct TextBitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    float baseline = 0;        // pixels from the top to the first line's baseline
    uint64_t serial = 0;       // changes whenever the pixels change
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    virtual const TextBitmap& render(const TextRequest& request) = 0;
    // Size in pixels the text would take, without rendering it.
    virtual Vec2 measure(const TextRequest& request) = 0;
};

}  // namespace engine
