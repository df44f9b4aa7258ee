/*
 * Switches a button between its enabled and disabled state, with both directions going through
 * SetLook so that the flag, the reaction to presses and the colours change together.
 */
#include "ui/ButtonStatus.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ButtonStatus::RegisterOperations(engine::Operations<ButtonStatus>& ops) {
    ops.add("Enable", &ButtonStatus::Enable);
    ops.add("Disable", &ButtonStatus::Disable);
}

void ButtonStatus::Enable() { SetLook(true, enableColorBackground, enableColorText); }

void ButtonStatus::Disable() { SetLook(false, disableColorBackground, disableColorText); }

void ButtonStatus::SetLook(bool enabled, engine::Color background, engine::Color text) {
    enabled_ = enabled;
    if (auto* button = object().getComponent<engine::Button>()) button->interactable = enabled;
    // The button's own image is faded only when no background is set, and only its alpha changes,
    // so its tint survives.
    if (myBackground) myBackground->color = background;
    else if (auto* own = object().getComponent<engine::Image>()) own->color.a = enabled ? 1.0f : disabledAlpha;
    if (myText) {
        myText->color = text;
        myText->touch();
    }
    if (myIcon) myIcon->color = text;
}
