/*
 * Stops and restarts the run through the world's time scale. Opening the dialog sets the scale to
 * 0 and going home sets it back to 1, while resuming leaves that to the countdown, or does it here
 * when there is none. The back key and the close button share ButtonCloseClick, so the same guard
 * covers both. The language registration and the key listener last from onEnable to onDisable.
 */
#include "ui/MessagePauseGame.h"

#include "core/Modules.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "ui/DialogBackKey.h"
#include "ui/DialogBox.h"
#include "ui/LanguageText.h"
#include "ui/MessageTimeCount.h"
#include "ui/PageMainGame.h"

void MessagePauseGame::RegisterOperations(engine::Operations<MessagePauseGame>& ops) {
    ops.add("ShowMessageBox", &MessagePauseGame::ShowMessageBox);
    ops.add("UpdateLanguages", &MessagePauseGame::UpdateLanguages);
    ops.add("ButtonCloseClick", &MessagePauseGame::ButtonCloseClick);
    ops.add("ButtonHomeClick", &MessagePauseGame::ButtonHomeClick);
}

void MessagePauseGame::onEnable() {
    LanguageViews::Add(*this);
    backKey_.Listen(*this, [this] { ButtonCloseClick(); }, engine::KeyCommand::Pause);
}

void MessagePauseGame::onDisable() {
    LanguageViews::Remove(*this);
    backKey_.Stop(*this);
}

void MessagePauseGame::ShowMessageBox() {
    UpdateLanguages();
    world().time().setTimeScale(0);
}

void MessagePauseGame::UpdateLanguages() {
    ShowTable(textSetting, "playSetting");
    ShowTable(textGoHome, "playGoHome");
    ShowTable(textButUpVideo, "menuUpVideo");
}

void MessagePauseGame::ButtonCloseClick() {
    // A second press while the dialog is closing must not start a second countdown.
    if (countTimeResume && countTimeResume->activeSelf()) return;
    CloseDialog(&object());
    if (auto* count = countTimeResume ? countTimeResume->getComponent<MessageTimeCount>() : nullptr) {
        // Activated before StartCount, which may switch the object off again when it finds no
        // number template; in the reverse order it would stay active and the guard above would
        // refuse later presses.
        countTimeResume->setActive(true);
        count->effectTimeShow = effectCount;
        count->StartCount();
    } else {
        world().time().setTimeScale(1);  // no countdown to wait for
    }
    Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessagePauseGame::ButtonHomeClick() {
    // Comes before ResetGame, so the run's coins and record are kept before the page starts over.
    Modules::KeepRunEnd();
    world().time().setTimeScale(1);
    object().setActive(false);
    Modules::autoTapPlay = false;
    if (PageMainGame* page = PageMainGame::Find()) page->ResetGame();
    Modules::PlayAudioClipFree(Modules::audioButton);
}
