#pragma once
// A colour gradient over the vertices of a UI element (a text's glyph quads,
// an image): each vertex's colour is the blend from `endColor` to
// `startColor` by its place along the axis between the lowest and highest
// vertex, less `offset`. The UI renderer applies it when it builds the vertices.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {

class VertexGradient : public ComponentOf<VertexGradient> {
public:
    enum class Axis { Vertical, Horizontal };
    std::string_view typeName() const override { return "VertexGradient"; }

    Axis axis = Axis::Vertical;
    float offset = 0;
    Color startColor{1, 1, 1, 1};
    Color endColor{0, 0, 0, 1};

    // Colour of a vertex at `coordinate` (x or y by the axis) among vertices spanning [lowest, highest].
    Color colorAt(float coordinate, float lowest, float highest) const;
};

}  // namespace engine
