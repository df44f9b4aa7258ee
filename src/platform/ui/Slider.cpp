/*
 * Pointer input and direct calls both go through setValue, which stores the value, moves the fill
 * and handle, then notifies, so listeners already see the new layout.
 */
#include "platform/ui/Slider.h"

#include "platform/math/MathUtil.h"
#include "platform/scene/World.h"
#include "platform/ui/UiLayout.h"

namespace engine {

void Slider::setValue(float v, bool notify) {
    if (!assignFraction(value_, v)) return;
    if (attached()) place();
    if (notify) onValueChanged.notify(value_);
}

void Slider::setFromPointer(const PointerEvent& e) {
    setValue(fractionAlong(canvasRectOf(object()), e.position / e.scale, direction));
}

void Slider::place() {
    World& w = world();
    if (SceneObject* f = w.resolve(fillRect))
        if (auto* rt = f->getComponent<RectTransform>()) anchorAlong(*rt, direction, 0, value_);
    // Equal anchors give the handle no span along the slider; its length there comes from its
    // sizeDelta alone.
    if (SceneObject* h = w.resolve(handleRect))
        if (auto* rt = h->getComponent<RectTransform>()) anchorAlong(*rt, direction, value_, value_);
}

}  // namespace engine
