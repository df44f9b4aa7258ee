#pragma once
// A two-colour gradient across a UI element: each vertex gets the blend from
// `endColor` to `startColor` by its place between the element's lowest and
// highest coordinate on the axis, less `offset`. On a text the blend is
// multiplied with the colours drawn into its glyphs, so gradient texts are
// usually white.
#include "platform/ui/VertexModifier.h"

namespace engine {

class VertexGradient : public ComponentOf<VertexGradient, VertexModifier> {
public:
    std::string_view typeName() const override { return "VertexGradient"; }

    enum class Axis { Vertical, Horizontal };
    Axis axis = Axis::Vertical;
    float offset = 0;
    Color startColor{1, 1, 1, 1};
    Color endColor{0, 0, 0, 1};

    void modifyVertices(std::span<UiVertex> vertices) const override;
};

}  // namespace engine
