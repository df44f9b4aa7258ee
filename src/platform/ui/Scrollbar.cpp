/*
 * Turns pointer positions into a value and the value into handle anchors; both conversions leave
 * out the handle's own length, so it stays inside the track.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/math/MathUtil.h"
#include "platform/scene/World.h"
#include "platform/ui/UiLayout.h"

namespace engine {

void Scrollbar::setValue(float v, bool notify) {
    if (!assignFraction(value_, v)) return;
    if (attached()) place();
    if (notify) onValueChanged.notify(value_);
}

void Scrollbar::setSize(float s) {
    size_ = std::isfinite(s) ? clamp01(s) : 1.0f;
    if (attached()) place();
}

// The pointer is kept at the middle of the handle.
void Scrollbar::setFromPointer(const PointerEvent& e) {
    Rect track = canvasRectOf(object());
    float f = fractionAlong(track, e.position / e.scale, direction);
    float travel = 1.0f - size_;
    // With size 0.2, a press at 0.5 gives (0.5 - 0.1) / 0.8 = 0.5. A handle filling the track has
    // no travel, hence 0.
    setValue(travel > 0 ? (f - size_ * 0.5f) / travel : 0.0f);
}

void Scrollbar::place() {
    if (SceneObject* h = world().resolve(handleRect))
        if (auto* rt = h->getComponent<RectTransform>()) {
            float from = value_ * (1.0f - size_);
            anchorAlong(*rt, direction, from, from + size_);
        }
}

}  // namespace engine
