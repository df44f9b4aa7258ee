/*
 * Runs the dialog offered when keys are lacking: opening it refreshes the price and key count
 * through the page, and its buttons either retry the revive or end the run.
 */
#include "ui/MessageBuyKeys.h"

#include "core/Modules.h"
#include "platform/scene/SceneObject.h"
#include "ui/MessageSaveMe.h"
#include "ui/PageMainGame.h"

void MessageBuyKeys::RegisterOperations(engine::Operations<MessageBuyKeys>& ops) {
    ops.add("StartShowMessage", &MessageBuyKeys::StartShowMessage);
    ops.add("ButtonApply", &MessageBuyKeys::ButtonApply);
    ops.add("ButtonCancel", &MessageBuyKeys::ButtonCancel);
}

void MessageBuyKeys::StartShowMessage() {
    if (!page) return;
    page->UpdateNeedKeys(Modules::RevivePrice());
    page->UpdateKeys();
}

void MessageBuyKeys::ButtonApply() {
    object().setActive(false);
    // A successful revive stops here, without the button sound or the end of the run. The dialog
    // is already hidden by then, whichever way it goes.
    if (Modules::HandleReborn()) return;
    Modules::PlayAudioClipFree(Modules::audioButton);
    MessageSaveMe::EndRun();
}

void MessageBuyKeys::ButtonCancel() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    object().setActive(false);
    MessageSaveMe::EndRun();
}
