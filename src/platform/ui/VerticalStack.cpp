/*
 * Stacks the active children that have a RectTransform downwards and fits the owner's height to
 * them.
 */
#include "platform/ui/VerticalStack.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void VerticalStack::arrange() {
    float y = paddingTop;
    bool first = true;
    for (size_t i = 0; i < object().childCount(); ++i) {
        SceneObject* child = object().child(i);
        auto* rect = child->activeSelf() ? child->getComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        if (!first) y += spacing;
        first = false;
        rect->anchorMin.y = rect->anchorMax.y = 1;
        rect->pivot.y = 1;
        // Top padding 10, spacing 5 and heights 40 and 60 give positions -10 and -55, and an own
        // height of 115 plus the bottom padding.
        rect->anchoredPosition.y = -y;
        y += rect->sizeDelta.y;
    }
    if (auto* own = object().getComponent<RectTransform>()) own->sizeDelta.y = y + paddingBottom;
}

}  // namespace engine
