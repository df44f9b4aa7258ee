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
    // The box the text is shown in, pixels (0: no limit): a wrapping text
    // wraps at maxWidth; with minPixelSize set the text shrinks towards it
    // until it fits the box.
    float maxWidth = 0;
    float maxHeight = 0;
    int minPixelSize = 0;      // 0, or pixelSize and above: the text keeps its size
    Color backdrop{0, 0, 0, 0};  // what it is drawn on (alpha 0: unknown); tagged colours are kept readable on it
};

// The request that draws `text` `scale` times its font size into a box of
// `box` pixels; `out` keeps its buffers.
void fillTextRequest(const Text& text, float scale, Vec2 box, TextRequest& out);

// Straight (not premultiplied) RGBA8, rows top to bottom.
struct TextBitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    float baseline = 0;        // pixels from the top to the first line's baseline
    float inkTop = 0, inkBottom = 0;  // rows of the letters' ink, from the top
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
