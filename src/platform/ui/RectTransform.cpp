/*
 * Lays an element out by scaling its anchors into the parent's rectangle, adding the size and
 * offset, then stepping back by the pivot; worldRect repeats this from the top of the parent chain
 * down.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/SceneObject.h"

namespace engine {

Rect RectTransform::computeRect(const Rect& parent) const {
    float minX = parent.x + parent.width * anchorMin.x;
    float maxX = parent.x + parent.width * anchorMax.x;
    float minY = parent.y + parent.height * anchorMin.y;
    float maxY = parent.y + parent.height * anchorMax.y;
    float w = (maxX - minX) + sizeDelta.x;
    float h = (maxY - minY) + sizeDelta.y;
    // The anchor reference point is where the pivot sits when anchoredPosition is 0.
    float refX = minX + (maxX - minX) * pivot.x;
    float refY = minY + (maxY - minY) * pivot.y;
    float px = refX + anchoredPosition.x;
    float py = refY + anchoredPosition.y;
    // In a parent 400 wide with the default fields, refX is 200 and w is 100, so x becomes 150.
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Rect RectTransform::worldRect(const Rect& canvas) const {
    const SceneObject* p = object().parent();
    // Only the direct parent is asked, so one without a RectTransform ends the climb and `canvas`
    // is used.
    const RectTransform* parentRect = p ? p->getComponent<RectTransform>() : nullptr;
    Rect parent = parentRect ? parentRect->worldRect(canvas) : canvas;
    return computeRect(parent);
}

}  // namespace engine
