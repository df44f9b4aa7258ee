#pragma once
// The rasterizer request that draws a Text where the layout put it, at its
// on-screen size: the font size is scaled from canvas units to pixels so
// glyphs stay crisp at any window size, and wrapping uses the element's width.
#include "platform/text/TextRasterizer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace engine {

// Reuses `out`'s buffers, so asking every frame allocates nothing.
void fillTextRequest(const Text& text, const UiElement& element, TextRequest& out);

}  // namespace engine
