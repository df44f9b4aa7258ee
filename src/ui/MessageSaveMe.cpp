/*
 * Runs the revive offer as a countdown that the player can stop by paying keys, by choosing the
 * video or by moving on to the not-enough-keys dialog. StartShowMessage has to come first: until
 * then totalTime and tunTime are both 0, and the key and video buttons refuse taps. Running out of
 * time and tapping outside both go through Finish, which hides the dialog before EndRun chooses
 * what follows.
 */
#include "ui/MessageSaveMe.h"

#include <string>

#include "core/Advertising.h"
#include "core/Modules.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DialogBox.h"
#include "ui/MessageBuyKeys.h"

void MessageSaveMe::RegisterOperations(engine::Operations<MessageSaveMe>& ops) {
    ops.add("StartShowMessage", &MessageSaveMe::StartShowMessage);
    ops.add("ButtonSaveMeClick", &MessageSaveMe::ButtonSaveMeClick);
    ops.add("OnFreeClick", &MessageSaveMe::OnFreeClick);
    ops.add("CallReward", &MessageSaveMe::CallReward);
    ops.add("HandleClickAdsDone", &MessageSaveMe::HandleClickAdsDone);
    ops.add("PanelOutsideClick", &MessageSaveMe::PanelOutsideClick);
}

void MessageSaveMe::StartShowMessage() {
    engine::ServiceSlot<Advertising>::get().ShowInterstitial();
    if (totalTextKey) totalTextKey->setText(std::to_string(Modules::totalKey));
    if (textKey) textKey->setText(std::to_string(Modules::RevivePrice()));
    if (iconCooldown) iconCooldown->fillAmount = 1;
    totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
    tunTime = 0;
    mesShow = true;
}

// With totalTime 150, step 75 leaves the icon half full and step 150 empties it; Finish runs on
// the step after that. A totalTime of 0 finishes on the first step, so the division never sees a
// zero.
void MessageSaveMe::fixedUpdate(float) {
    if (!mesShow) return;
    if (tunTime < totalTime) {
        ++tunTime;
        if (iconCooldown) iconCooldown->fillAmount = 1 - static_cast<float>(tunTime) / static_cast<float>(totalTime);
        return;
    }
    Finish();
}

void MessageSaveMe::ButtonSaveMeClick() {
    if (tunTime >= totalTime) return;
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (Modules::HandleReborn()) {
        CloseDialog(&object());
        tunTime = 0;
        mesShow = false;
        return;
    }
    if (!mesNotEnoughKey) return;  // the countdown goes on
    mesShow = false;
    object().setActive(false);
    OpenDialog(mesNotEnoughKey);
    if (auto* keys = mesNotEnoughKey->getComponent<MessageBuyKeys>()) keys->StartShowMessage();
}

void MessageSaveMe::OnFreeClick() {
    if (tunTime >= totalTime || !mesShow) return;
    tunTime = 0;
    // Halts fixedUpdate, so the offer can't time out while the video plays, and makes a second tap
    // return at the check above.
    mesShow = false;
    Modules::PlayAudioClipFree(Modules::audioButton);
    // The reply may come after this dialog is gone: resolve it again then.
    engine::Handle self = object().handle();
    engine::ServiceSlot<Advertising>::get().ShowReward([self](int res) {
        if (!engine::World::hasCurrent()) return;
        engine::SceneObject* box = engine::World::current().resolve(self);
        if (auto* offer = box ? box->getComponent<MessageSaveMe>() : nullptr) offer->CallReward(res);
    });
}

void MessageSaveMe::CallReward(int res) {
    if (res > 0) invoke("HandleClickAdsDone", kAdsDoneDelay);
}

void MessageSaveMe::HandleClickAdsDone() {
    Modules::RebornInstance();
    CloseDialog(&object());
}

void MessageSaveMe::PanelOutsideClick() {
    // Finish deactivates the object, so a repeated tap stops here instead of ending the run twice.
    if (!object().activeInHierarchy()) return;
    Finish();
}

void MessageSaveMe::Finish() {
    mesShow = false;
    object().setActive(false);
    EndRun();
}

void MessageSaveMe::EndRun() {
    if (Modules::bonusFirst < 1) Modules::ShowBonusFirst();
    else Modules::HandleGameOver();
}
