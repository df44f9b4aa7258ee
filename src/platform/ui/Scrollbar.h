#pragma once
// A scroll bar: the handle covers `size` of the track and sits at `value`
// (0 start, 1 end). Dragging the handle or pressing the track moves it;
// listeners hear every change (a ScrollRect listens to its bars).
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/SlideAxis.h"

namespace engine {

class Scrollbar : public ComponentOf<Scrollbar>, public PointerTarget {
public:
    std::string_view typeName() const override { return "Scrollbar"; }
    unsigned pointerEvents() const override { return kPress | kDrag; }
    bool acceptsPointer() const override { return interactable; }
    void onPointerDown(const PointerEvent& e) override { setFromPointer(e); }
    void onBeginDrag(const PointerEvent& e) override { setFromPointer(e); }
    void onDrag(const PointerEvent& e) override { setFromPointer(e); }
    void onEnable() override { place(); }

    float value() const { return value_; }
    float size() const { return size_; }
    void setValue(float v, bool notify = true);
    void setSize(float s);

    ListenerList<float> onValueChanged;
    Handle handleRect;
    SlideDirection direction = SlideDirection::BottomToTop;
    bool interactable = true;

private:
    void setFromPointer(const PointerEvent& e);
    void place();
    float value_ = 0, size_ = 0.2f;
};

}  // namespace engine
