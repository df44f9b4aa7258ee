/*
 * Translates a Text and its laid-out element into a rasterizer request.
 */
#include "platform/ui/UiText.h"

#include <algorithm>
#include <cmath>

namespace engine {

void fillTextRequest(const Text& text, const UiElement& element, TextRequest& out) {
    out.text.assign(text.text());
    out.fontList.assign(text.font);
    // Size 20 at scale 1.5 gives 30; the floor of 1 keeps tiny scales from rounding to 0.
    out.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * element.scale)));
    out.color = text.color;
    out.alignment = text.alignment;
    out.richText = text.richText;
    out.wrap = text.wrap;
    // Unwrapped text passes 0 in place of a width.
    out.maxWidth = text.wrap ? element.screenRect.width : 0.0f;
}

}  // namespace engine
