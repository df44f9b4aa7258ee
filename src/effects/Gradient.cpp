/*
 * Finds the extent of the vertices on the chosen axis, then overwrites each vertex's colour by its
 * share of that extent.
 */
#include "effects/Gradient.h"

#include <algorithm>

#include "platform/math/MathUtil.h"

void Gradient::modifyVertices(std::span<engine::UiVertex> vertices) const {
    if (vertices.empty()) return;
    auto along = [this](const engine::UiVertex& v) { return GradientType == Type::Horizontal ? v.position.x : v.position.y; };
    auto [lo, hi] = std::minmax_element(vertices.begin(), vertices.end(),
                                        [&](const engine::UiVertex& a, const engine::UiVertex& b) { return along(a) < along(b); });
    float min = along(*lo), span = along(*hi) - min;
    for (engine::UiVertex& v : vertices) {
        // A flat element has no extent to spread over; it takes the end colour.
        float weight = span > 0 ? (along(v) - min) / span - Offset : -Offset;
        // With y from 10 to 30 and Offset 0.25, a vertex at 20 weighs 0.25: a quarter of the way
        // from EndColor to StartColor.
        v.color = engine::lerp(EndColor, StartColor, engine::clamp01(weight));
    }
}
