#pragma once
// Shows a button as usable or not: a disabled button takes no clicks and is drawn greyed.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

class ButtonStatus : public engine::ComponentOf<ButtonStatus> {
public:
    std::string_view typeName() const override { return "ButtonStatus"; }
    static void RegisterOperations(engine::Operations<ButtonStatus>& ops);

    float disabledAlpha = 0.45f;

    void Enable() { Set(true); }
    void Disable() { Set(false); }
    bool enabledNow() const { return enabled_; }

private:
    void Set(bool on);
    bool enabled_ = true;
};
