/*
 * Runs the free-reward dialogs as a timer plus one rewarded video. ShowMessageBox starts a call of
 * UpdateTime every second, which compares now with the saved stamp, moves the bar and sets
 * allowClick. ButtonViewAdsClick goes on only with that flag, and the video's answer comes back as
 * the message CallReward, which pays out. The two subclasses supply the texts, the stamp's prefix
 * and the counter through values().
 */
#include "ads/CooldownReward.h"

#include <string>

#include "core/Advertising.h"
#include "core/Modules.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DialogBox.h"
#include "ui/LanguageText.h"
#include "ui/PageMainGame.h"

const CooldownValues& CooldownKey::values() const {
    // Holds the address of the total, not a copy, so the counter text shows the amount after a
    // payout.
    static const CooldownValues v{"GetKey", "menuGetKeys", "menuNoteKeys", &Modules::totalKey, "Key"};
    return v;
}

const CooldownValues& CooldownSkis::values() const {
    static const CooldownValues v{"GetSkis", "menuGetHoverboard", "menuNoteHoverboard", &Modules::totalSkis, "Skis"};
    return v;
}

void RewardCooldown::ShowMessageBox() {
    ShowTable(textTitle, values().title);
    ShowTable(textInfo, values().info, 'B');
    ShowTable(textStatus, runProgress && runProgress->fillAmount >= 1 ? "menuClickView" : "menuPleaseWait");
    // Opening the dialog again must not leave a second timer running beside the first.
    cancelInvoke("UpdateTime");
    invokeRepeating("UpdateTime", 0, 1.0f);
}

double RewardCooldown::ElapsedSeconds() const {
    const engine::LocalDateTime stamp = Modules::LoadOldDateTime(values().prefix);
    return static_cast<double>(engine::serialSeconds(engine::Device::instance().now()) - engine::serialSeconds(stamp));
}

void RewardCooldown::UpdateTime() {
    const double elapsed = ElapsedSeconds();
    if (elapsed < 0) {
        // The clock was set back: the wait starts again from now. What was owned stays owned.
        engine::logWarn("free reward {}: its stamp lies {} s in the future; stamped anew", values().prefix, -elapsed);
        Modules::SaveNewDateTime(values().prefix);
        if (textNumMenu) textNumMenu->setText(std::to_string(*values().total));
        cancelInvoke("UpdateTime");
        CloseDialog(messageBox);
        return;
    }
    // With the default 15 s, 6 s since the stamp give 0.4 of the bar; a waiting time of 0 counts
    // as over, without the division.
    const double f = secondsCooldown > 0 ? elapsed / secondsCooldown : 1;
    allowClick = f >= 1;
    ShowTable(textStatus, allowClick ? "menuClickView" : "menuPleaseWait");
    if (runProgress) runProgress->fillAmount = static_cast<float>(std::min(1.0, f));
}

void RewardCooldown::ButtonViewAdsClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (!allowClick) return;
    // The wait starts with the request, before the answer is known, so a video that is broken off
    // uses it up too.
    Modules::SaveNewDateTime(values().prefix);
    // Must be set before the request: CallReward pays through RewardKeysSkis, which is called with
    // no argument saying what to give.
    Modules::itemBonusViewAds = values().bonusItem;
    // The answer may come after the dialog is gone: it is looked up again then.
    const engine::Handle self = object().handle();
    engine::ServiceSlot<Advertising>::get().ShowMediationReward([self](bool completed) {
        if (!engine::World::hasCurrent()) return;
        if (engine::SceneObject* o = engine::World::current().resolve(self)) o->sendMessage("CallReward", completed);
    });
}

void RewardCooldown::ButtonCloseClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    cancelInvoke("UpdateTime");
    CloseDialog(messageBox);
}

void RewardCooldown::CallReward(bool completed) {
    if (!completed) return;
    Modules::RewardKeysSkis();
    if (textNumMenu) textNumMenu->setText(std::to_string(*values().total));
    if (PageMainGame* page = PageMainGame::Find()) {
        page->UpdateNewTotalKey();
        page->UpdateNewTotalSkis();
    }
}
