#pragma once
// The pointer side of a control set by pressing or dragging along it (Slider,
// Scrollbar): every press and drag position goes to setFromPointer.
#include "platform/ui/PointerTarget.h"
#include "platform/ui/SlideAxis.h"

namespace engine {

class SlideControl : public PointerTarget {
public:
    unsigned pointerEvents() const override { return kPress | kDrag; }
    bool acceptsPointer() const override { return interactable; }
    void onPointerDown(const PointerEvent& e) override { setFromPointer(e); }
    void onBeginDrag(const PointerEvent& e) override { setFromPointer(e); }
    void onDrag(const PointerEvent& e) override { setFromPointer(e); }

    SlideDirection direction = SlideDirection::LeftToRight;
    bool interactable = true;

protected:
    virtual void setFromPointer(const PointerEvent& e) = 0;
};

}  // namespace engine
