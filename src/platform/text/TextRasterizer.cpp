/*
 * Converts a UI text into a pixel-sized render request, scaling its font sizes but not the box.
 */
#include "platform/text/TextRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Halves round up, so 15 at 1.5 gives 23; the floor is 1.
int scaledSize(int size, float scale) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale))); }
}  // namespace

void fillTextRequest(const Text& text, float scale, Vec2 box, TextRequest& out) {
    out.text = text.text();
    out.fontList = text.font;
    out.pixelSize = scaledSize(text.fontSize, scale);
    // A minimum above the size is capped to it, so nothing shrinks.
    out.minPixelSize = std::min(out.pixelSize, scaledSize(text.minFontSize, scale));
    out.color = text.color;
    out.alignment = text.alignment;
    out.richText = text.richText;
    out.wrap = text.wrap;
    // A negative extent becomes 0, meaning no limit.
    out.maxWidth = std::max(box.x, 0.0f);
    out.maxHeight = std::max(box.y, 0.0f);
    out.backdrop = text.backdrop;
}

}  // namespace engine
