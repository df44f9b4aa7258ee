#pragma once
// A value from 0 to 1 set by pressing or dragging along the slider. The fill
// rectangle spans from the start to the value and the handle sits on it;
// listeners hear every change.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/SlideAxis.h"

namespace engine {

class Slider : public ComponentOf<Slider>, public PointerTarget {
public:
    std::string_view typeName() const override { return "Slider"; }
    unsigned pointerEvents() const override { return kPress | kDrag; }
    bool acceptsPointer() const override { return interactable; }
    void onPointerDown(const PointerEvent& e) override { setFromPointer(e); }
    void onBeginDrag(const PointerEvent& e) override { setFromPointer(e); }
    void onDrag(const PointerEvent& e) override { setFromPointer(e); }
    void onEnable() override { place(); }

    float value() const { return value_; }
    // Clamped to 0..1; listeners run when it changes and `notify` is set.
    void setValue(float v, bool notify = true);

    ListenerList<float> onValueChanged;
    Handle fillRect;    // its RectTransform is anchored from the start to the value
    Handle handleRect;  // its RectTransform is anchored at the value
    SlideDirection direction = SlideDirection::LeftToRight;
    bool interactable = true;

private:
    void setFromPointer(const PointerEvent& e);
    void place();
    float value_ = 0;
};

}  // namespace engine
