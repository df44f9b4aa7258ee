#pragma once
// An on/off switch: a click flips it, `graphic` (the check mark) is shown
// while it is on, listeners hear every change.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/PointerTarget.h"

namespace engine {

class Toggle : public ComponentOf<Toggle>, public PointerTarget {
public:
    std::string_view typeName() const override { return "Toggle"; }
    unsigned pointerEvents() const override { return kClick; }
    bool acceptsPointer() const override { return interactable; }
    void onPointerClick(const PointerEvent&) override { setIsOn(!isOn_); }
    void onEnable() override { showGraphic(); }

    bool isOn() const { return isOn_; }
    // Listeners run only when the value changes and `notify` is set.
    void setIsOn(bool on, bool notify = true);

    ListenerList<bool> onValueChanged;
    Handle graphic;
    bool interactable = true;

private:
    void showGraphic();
    bool isOn_ = true;
};

}  // namespace engine
