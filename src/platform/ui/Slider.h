#pragma once
// A value from 0 to 1 set by pressing or dragging along the slider. The fill
// rectangle spans from the start to the value and the handle sits on it;
// listeners hear every change.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/SlideControl.h"

namespace engine {

class Slider : public ComponentOf<Slider>, public SlideControl {
public:
    std::string_view typeName() const override { return "Slider"; }
    void onEnable() override { place(); }

    float value() const { return value_; }
    // Clamped to 0..1; listeners run when it changes and `notify` is set.
    void setValue(float v, bool notify = true);

    ListenerList<float> onValueChanged;
    Handle fillRect;    // its RectTransform is anchored from the start to the value
    Handle handleRect;  // its RectTransform is anchored at the value

private:
    void setFromPointer(const PointerEvent& e) override;
    void place();
    float value_ = 0;
};

}  // namespace engine
