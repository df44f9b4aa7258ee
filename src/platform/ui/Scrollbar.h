#pragma once
// A scroll bar: the handle covers `size` of the track and sits at `value`
// (0 start, 1 end). Dragging the handle or pressing the track moves it;
// listeners hear every change. A ScrollRect keeps its bars in step with its content.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/SlideControl.h"

namespace engine {

class Scrollbar : public ComponentOf<Scrollbar>, public SlideControl {
public:
    Scrollbar() { direction = SlideDirection::BottomToTop; }
    std::string_view typeName() const override { return "Scrollbar"; }
    void onEnable() override { place(); }

    float value() const { return value_; }
    float size() const { return size_; }
    void setValue(float v, bool notify = true);
    void setSize(float s);

    ListenerList<float> onValueChanged;
    Handle handleRect;

private:
    void setFromPointer(const PointerEvent& e) override;
    void place();
    float value_ = 0, size_ = 0.2f;
};

}  // namespace engine
