/*
 * Hides the welcome-bonus box, then passes control to Modules::HandleGameOver and plays the button
 * sound.
 */
#include "ui/MessageBonusFirst.h"

#include "core/Modules.h"
#include "platform/scene/SceneObject.h"

void MessageBonusFirst::RegisterOperations(engine::Operations<MessageBonusFirst>& ops) {
    ops.add("ButtonCloseBox", &MessageBonusFirst::ButtonCloseBox);
}

void MessageBonusFirst::ButtonCloseBox() {
    object().setActive(false);
    Modules::HandleGameOver();
    Modules::PlayAudioClipFree(Modules::audioButton);
}
