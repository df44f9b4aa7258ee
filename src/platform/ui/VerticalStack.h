#pragma once
// Lays out the shown children of its object from the top down, each at its
// own height (a child's RectTransform sizeDelta.y), and makes its own height
// their sum: a scroll view's content whose entries grow and shrink.
#include "platform/scene/Component.h"

namespace engine {

class VerticalStack : public ComponentOf<VerticalStack> {
public:
    std::string_view typeName() const override { return "VerticalStack"; }
    void onAttach() override { enableLateUpdate(); }
    void lateUpdate(float) override { arrange(); }
    void arrange();

    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
};

}  // namespace engine
