/*
 * Maps between points, fractions and anchors for the four slide directions. Reversed directions
 * are handled by mirroring the fraction, so the rest of the arithmetic only has to tell horizontal
 * from vertical.
 */
#include "platform/ui/SlideAxis.h"

#include <cmath>

#include "platform/math/MathUtil.h"

namespace engine {
namespace {
bool horizontal(SlideDirection d) { return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft; }
bool reversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }
}  // namespace

float fractionAlong(const Rect& rect, Vec2 point, SlideDirection direction) {
    float f = horizontal(direction) ? inverseLerp(rect.x, rect.x + rect.width, point.x)
                                    : inverseLerp(rect.y, rect.y + rect.height, point.y);
    return reversed(direction) ? 1.0f - f : f;
}

void anchorAlong(RectTransform& rt, SlideDirection direction, float from, float to) {
    if (reversed(direction)) {
        // Mirroring also swaps the ends, keeping the smaller anchor first: [0, 0.3] becomes [0.7,
        // 1].
        float a = 1.0f - to;
        to = 1.0f - from;
        from = a;
    }
    if (horizontal(direction))
        rt.setAnchors({from, 0}, {to, 1});
    else
        rt.setAnchors({0, from}, {1, to});
}

float lengthAlong(const Rect& rect, SlideDirection direction) { return horizontal(direction) ? rect.width : rect.height; }

}  // namespace engine

namespace engine {
bool assignFraction(float& stored, float v) {
    // Infinities become 0 as well as NaN. The finite check also keeps NaN out of the comparison
    // below, where it would count as a change every time.
    v = std::isfinite(v) ? clamp01(v) : 0.0f;
    if (v == stored) return false;
    stored = v;
    return true;
}
}  // namespace engine
