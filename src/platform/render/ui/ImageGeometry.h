#pragma once
// The triangles of a UI image with its fill applied, in canvas space. Pure
// geometry (no GL), so fills can be checked headless.
#include <span>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiVertex.h"

namespace engine {

struct ImageFill {
    FillMethod method = FillMethod::None;
    float amount = 1;
    int origin = 0;
    bool clockwise = true;
};

// Appends triangles (three vertices each, all of `color`) covering the filled
// part of `rect`; texture coordinates run 0..1 across the rectangle, y up.
void appendImageTriangles(const Rect& rect, const ImageFill& fill, Color color, std::vector<UiVertex>& out);
// Turns `vertices` about `centre` by `radians` counter-clockwise (y up).
void turnAbout(std::span<UiVertex> vertices, Vec2 centre, float radians);
// The largest rectangle of the picture's aspect centred in `rect`.
Rect fitAspect(const Rect& rect, float pictureAspect);

}  // namespace engine
