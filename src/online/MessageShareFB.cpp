/*
 * Fills the share box's three texts by key and answers its two buttons. Sharing ends in the close
 * handler, so either click closes the dialog and plays the button sound.
 */
#include "online/MessageShareFB.h"

#include "core/Modules.h"
#include "platform/scene/SceneObject.h"
#include "ui/DialogBox.h"
#include "ui/LanguageText.h"

void MessageShareFB::RegisterOperations(engine::Operations<MessageShareFB>& ops) {
    // Callers reach these methods by string, so a renamed method must keep its string.
    ops.add("StartShowMessage", &MessageShareFB::StartShowMessage);
    ops.add("ButtonShareClick", &MessageShareFB::ButtonShareClick);
    ops.add("ButtonCloseClick", &MessageShareFB::ButtonCloseClick);
}

void MessageShareFB::StartShowMessage() {
    ShowTable(textTitle, "menuShare");
    ShowTable(textNote, "menuNoteShare", 'B');
    ShowTable(textButton, "menuButtonShare");
}

void MessageShareFB::ButtonShareClick() {
    Modules::ClickShareFB();
    ButtonCloseClick();
}

void MessageShareFB::ButtonCloseClick() {
    CloseDialog(&object());
    Modules::PlayAudioClipFree(Modules::audioButton);
}
