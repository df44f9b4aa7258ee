#include "ui/ButtonStatus.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void ButtonStatus::RegisterOperations(engine::Operations<ButtonStatus>& ops) {
    ops.add("Enable", &ButtonStatus::Enable);
    ops.add("Disable", &ButtonStatus::Disable);
}

void ButtonStatus::Set(bool on) {
    enabled_ = on;
    if (auto* button = object().getComponent<engine::Button>()) button->interactable = on;
    if (auto* image = object().getComponent<engine::Image>()) image->color.a = on ? 1.0f : disabledAlpha;
}
