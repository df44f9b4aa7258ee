#pragma once
// The enabled or disabled look of a button, and whether it reacts: the pause
// button during a race, a shop offer while no store is installed. With no
// background set, the button's own picture is drawn faded while disabled.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ButtonStatus : public engine::ComponentOf<ButtonStatus> {
public:
    std::string_view typeName() const override { return "ButtonStatus"; }
    static void RegisterOperations(engine::Operations<ButtonStatus>& ops);

    void Enable();
    void Disable();
    bool enabledNow() const { return enabled_; }

    engine::Image* myBackground = nullptr;
    engine::Text* myText = nullptr;    // may be absent
    engine::Image* myIcon = nullptr;   // may be absent
    engine::Color enableColorBackground{1, 1, 1, 1};
    engine::Color disableColorBackground{0.45f, 0.45f, 0.45f, 1};
    engine::Color enableColorText{1, 1, 1, 1};
    engine::Color disableColorText{0.75f, 0.75f, 0.75f, 1};
    float disabledAlpha = 0.45f;  // of the own picture, when no background is set

private:
    void SetLook(bool enabled, engine::Color background, engine::Color text);
    bool enabled_ = true;
};
