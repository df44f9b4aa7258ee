#pragma once
// Where a laid-out text goes in its rectangle: by its line box and alignment,
// then moved up or down as little as needed to keep its letters inside, so
// that a script whose fonts reserve tall room for marks still sits in a
// rectangle its words fit.
#include "platform/math/Vec.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

struct TextBlock {
    Vec2 size;                       // the line box, as drawn
    float inkTop = 0, inkBottom = 0; // rows of the letters, down from the block's top, as drawn
};

// The block's lower-left corner in `box` (origin bottom left), in whole pixels.
Vec2 placeText(const Rect& box, TextAlign alignment, const TextBlock& block);

}  // namespace engine
