/*
 * Handles the online result box: its button's label and the way back from it to the main page. The
 * label is set again whenever the box is shown or UpdateLanguages is called.
 */
#include "multiplayer/MessageResultOnline.h"

#include "core/Modules.h"
#include "platform/scene/SceneObject.h"
#include "ui/LanguageText.h"
#include "ui/PageMainGame.h"

void MessageResultOnline::RegisterOperations(engine::Operations<MessageResultOnline>& ops) {
    ops.add("ShowMessageBox", &MessageResultOnline::ShowMessageBox);
    ops.add("UpdateLanguages", &MessageResultOnline::UpdateLanguages);
    ops.add("ButtonOkayClick", &MessageResultOnline::ButtonOkayClick);
}

void MessageResultOnline::ShowMessageBox() { UpdateLanguages(); }

void MessageResultOnline::UpdateLanguages() { ShowTable(textButOkay, "playBonusButton"); }

void MessageResultOnline::ButtonOkayClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // The run's end is kept and autoTapPlay cleared before ResetGame, which comes last.
    Modules::KeepRunEnd();
    object().setActive(false);
    Modules::autoTapPlay = false;
    if (PageMainGame* page = PageMainGame::Find()) page->ResetGame();
}
