#pragma once
// The triangles of a UI image with its fill applied, in canvas space. Pure
// geometry (no GL), so fills can be checked headless.
#include <vector>

#include "platform/math/Vec.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine {

struct UiPoint {
    Vec2 position;
    Vec2 uv;  // 0..1 across the image's rectangle, y up
};

struct ImageFill {
    FillMethod method = FillMethod::None;
    float amount = 1;
    int origin = 0;
    bool clockwise = true;
};

// Appends triangles (three points each) covering the filled part of `rect`.
void appendImageTriangles(const Rect& rect, const ImageFill& fill, std::vector<UiPoint>& out);
// The largest rectangle of the picture's aspect centred in `rect`.
Rect fitAspect(const Rect& rect, float pictureAspect);

}  // namespace engine
