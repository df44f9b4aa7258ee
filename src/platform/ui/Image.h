#pragma once
// A picture in the UI: a sprite by name (from the sprite library) tinted by a
// colour, optionally filled horizontally, vertically or radially.
#include <string>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public ComponentOf<Image> {
public:
    std::string_view typeName() const override { return "Image"; }

    std::string sprite;        // empty: a plain rectangle of `color`
    Color color{1, 1, 1, 1};
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;   // 0..1
    int fillOrigin = 0;        // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    bool raycastTarget = true; // blocks clicks below it
    bool preserveAspect = false;
};

}  // namespace engine
