#include "platform/ui/VertexGradient.h"

#include <algorithm>

#include "platform/math/MathUtil.h"

namespace engine {

void VertexGradient::modifyVertices(std::span<UiVertex> vertices) const {
    if (vertices.empty()) return;
    auto along = [this](const UiVertex& v) { return axis == Axis::Horizontal ? v.position.x : v.position.y; };
    auto [lo, hi] = std::minmax_element(vertices.begin(), vertices.end(), [&](const UiVertex& a, const UiVertex& b) { return along(a) < along(b); });
    float min = along(*lo), span = along(*hi) - min;
    for (UiVertex& v : vertices) {
        // A flat element has no extent to spread over; it takes the end colour.
        float weight = span > 0 ? (along(v) - min) / span - offset : -offset;
        v.color = lerp(endColor, startColor, clamp01(weight));
    }
}

}  // namespace engine
