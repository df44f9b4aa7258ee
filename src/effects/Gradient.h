#pragma once
// A two-colour gradient across a UI element: each vertex gets the blend from
// `EndColor` to `StartColor` by its place between the element's lowest and
// highest coordinate on the axis, less `Offset`. On a text the blend is
// multiplied with the colours drawn into its glyphs, so gradient texts are
// usually white.
#include <span>

#include "core/TextGradient.h"
#include "platform/ui/VertexModifier.h"

class Gradient : public engine::ComponentOf<Gradient, engine::VertexModifier>, public TextGradient {
public:
    enum class Type { Vertical, Horizontal };

    std::string_view typeName() const override { return "Gradient"; }
    void modifyVertices(std::span<engine::UiVertex> vertices) const override;
    void SetEndColor(engine::Color end) override { EndColor = end; }

    Type GradientType = Type::Vertical;
    float Offset = 0;
    engine::Color StartColor{1, 1, 1, 1};
    engine::Color EndColor{0, 0, 0, 1};
};
