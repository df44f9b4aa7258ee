/*
 * Opens mystery boxes one at a time, steered by two flags: allowTap says whether a tap counts,
 * openDone whether that tap bursts the box or moves on. CallStart sets up a closed box; the first
 * TapScene bursts it and schedules CreateItemBonus and AllowClickTap, and the tap after the reward
 * calls CallStart again or LeavePage. CreateItemBonus pays out before it shows anything, then sets
 * openDone. It must run before AllowClickTap, or a tap in between would schedule a second reward
 * for the same box.
 */
#include "ui/PageOpenMysteryBox.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Modules.h"
#include "core/PageRoots.h"
#include "lang/AllLanguages.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "ui/ItemBonusInformation.h"
#include "ui/LanguageText.h"
#include "ui/MysteryBoxRewards.h"

namespace {
constexpr float kTapLock = 1.0f;      // seconds from a tap that opens a box to the next tap taken
constexpr float kBoxGone = 0.4f;      // the burst box is removed once its opening has played
constexpr float kBurstLifetime = 2.0f;

// Skips a null target or one without an Animator, so callers can pass the result of resolve()
// straight in.
void SetTrigger(engine::SceneObject* target, const char* trigger) {
    if (auto* animator = target ? target->getComponent<engine::Animator>() : nullptr) {
        animator->resetTrigger(trigger);
        animator->setTrigger(trigger);
    }
}

void ShowNumber(engine::Text* text, int value) {
    if (text) text->setText(std::to_string(value));
}

void Show(engine::Text* text, bool shown) {
    if (text) text->object().setActive(shown);
}
}  // namespace

// TapScene passes "CreateItemBonus" and "AllowClickTap" to invoke as strings, so a rename there
// has to be made here too.
void PageOpenMysteryBox::RegisterOperations(engine::Operations<PageOpenMysteryBox>& ops) {
    ops.add("CallStart", &PageOpenMysteryBox::CallStart);
    ops.add("TapScene", &PageOpenMysteryBox::TapScene);
    ops.add("CreateItemBonus", &PageOpenMysteryBox::CreateItemBonus);
    ops.add("AllowClickTap", &PageOpenMysteryBox::AllowClickTap);
}

PageOpenMysteryBox* PageOpenMysteryBox::Find() {
    engine::SceneObject* root = Modules::Resolve(Modules::containOpenBox);
    engine::SceneObject* camera = root ? root->findChild("MainCamera") : nullptr;
    return camera ? camera->getComponent<PageOpenMysteryBox>() : nullptr;
}

void PageOpenMysteryBox::onEnable() {
    // The back key takes the same path as a tap, so the tap lock holds for it as well.
    backKey_.Listen(*this, [this] { TapScene(); });
}

void PageOpenMysteryBox::onDisable() { backKey_.Stop(*this); }

engine::SceneObject* PageOpenMysteryBox::shownItemBonus() const {
    engine::SceneObject* shown = world().resolve(itemBonus);
    return shown && shown->activeInHierarchy() ? shown : nullptr;
}

// Runs once for each box, so it has to undo all that the previous one left on show. The box count
// drawn here still includes the box about to be opened; CreateItemBonus lowers the total but
// leaves textBox alone until the next call.
void PageOpenMysteryBox::CallStart() {
    openDone = false;
    allowTap = true;
    ShowNumber(textKey, Modules::totalKey);
    ShowNumber(textCoin, Modules::totalCoin);
    ShowNumber(textBox, Modules::totalMysteryBox);
    // The burst box may already have been removed by its own timer; its handle then resolves to
    // null and is just cleared.
    for (engine::Handle* shown : {&mysteryBoxUse, &effectAuraUse, &itemBonus}) {
        if (engine::SceneObject* old = world().resolve(*shown)) old->destroy();
        *shown = {};
    }
    if (engine::SceneObject* root = Modules::Resolve(Modules::containOpenBox)) {
        if (mysteryBox) mysteryBoxUse = world().instantiate(*mysteryBox, root).handle();
        if (effectAura) effectAuraUse = world().instantiate(*effectAura, root).handle();
    }
    Show(textTitleItem, false);
    Show(textNoteItem, false);
    ShowTable(textStatus, "otherTapOpen");
}

void PageOpenMysteryBox::TapScene() {
    if (!allowTap) return;
    if (openDone) {
        Modules::PlayAudioClipFree(Modules::audioButton);
        if (Modules::totalMysteryBox > 0) return CallStart();
        return LeavePage();
    }
    // Locked before anything is scheduled, so a quick second tap cannot burst the same box again.
    allowTap = false;
    Modules::PlayAudioClipFree(Modules::audioOpenBox);
    if (engine::SceneObject* box = world().resolve(mysteryBoxUse)) {
        SetTrigger(box, "TriOpen");
        box->destroy(kBoxGone);
    }
    // The burst stands where the box stood: its template is placed there.
    if (engine::SceneObject* root = Modules::Resolve(Modules::containOpenBox); root && effectExplosion)
        world().instantiate(*effectExplosion, root).destroy(kBurstLifetime);
    // With the defaults the reward comes 0.5 s after the tap and taps count again at 1 s, by which
    // time openDone is set. A longer timeCreateItem needs a longer kTapLock.
    invoke("CreateItemBonus", timeCreateItem);
    invoke("AllowClickTap", kTapLock);
}

void PageOpenMysteryBox::CreateItemBonus() {
    SetTrigger(world().resolve(effectAuraUse), "TriOpen");
    // The draw picks the reward's index, which then selects the model, the payment, the title's
    // suffix and, without an ItemBonusInformation, the text row.
    const int index = MysteryBoxRewardIndex(engine::Random::global().range(0, 100));
    // An index beyond the list gives no model; the reward is still paid and named, only nothing is
    // shown in containItemBonus.
    const engine::SceneObject* model =
        static_cast<size_t>(index) < listItemBonus.size() ? listItemBonus[static_cast<size_t>(index)] : nullptr;
    const auto* info = model ? model->getComponent<ItemBonusInformation>() : nullptr;
    if (!info) engine::logWarn("mystery box: reward {} has no model with its amounts; paying 1", index);
    const engine::Vec2 range = info ? info->valueItem : engine::Vec2{1, 1};
    // Rounding to the nearest whole number lets both ends of the range come up, but over a
    // narrower stretch: for 1 to 3, draws below 1.5 give 1, those from 1.5 to 2.5 give 2, and
    // those above give 3.
    const int drawn = static_cast<int>(std::nearbyint(engine::Random::global().range(range.x, range.y)));
    // Paid and saved before anything shows it: a game closed from here on keeps what it showed.
    Modules::totalCoin -= priceBoxBought;
    // The title and lastReward_ use the amount PayReward returns, not the number drawn.
    const int amount = Modules::PayReward(index, drawn);
    if (priceBoxBought > 0) Modules::SaveCoin();
    // Cleared once taken, so the next box opened on this page is not charged again.
    priceBoxBought = 0;
    lastReward_ = {index, amount};
    Modules::totalMysteryBox = std::max(0, Modules::totalMysteryBox - 1);
    ShowNumber(textKey, Modules::totalKey);
    ShowNumber(textCoin, Modules::totalCoin);

    if (model && containItemBonus) {
        engine::World::Placement at{containItemBonus, {}, {}, false};
        itemBonus = world().instantiate(*model, at).handle();
        SetTrigger(containItemBonus, "TriOpen");
    }
    const AllLanguages& all = AllLanguages::Instance();
    const int row = info ? info->indexInfo : index;
    const std::string& name = LangEntry(all.Row("otherNameItemBonus", row), Modules::indexLanguage);
    // The reward table is indexed without a range check, unlike listItemBonus above, so
    // MysteryBoxRewardIndex must return only rows that exist there.
    ShowLine(textTitleItem, std::to_string(amount) + MysteryBoxRewards()[static_cast<size_t>(index)].suffix + " " + name);
    ShowLine(textNoteItem, LangEntry(all.Row("otherInfoItemBonus", row), Modules::indexLanguage), 'B');
    Show(textTitleItem, true);
    Show(textNoteItem, true);
    ShowTable(textStatus, "otherTapContinue");
    // Set last: from here on a tap moves on instead of bursting a box.
    openDone = true;
}

void PageOpenMysteryBox::AllowClickTap() { allowTap = true; }

// Reached only from TapScene, once the reward is out and no boxes are left.
void PageOpenMysteryBox::LeavePage() {
    if (Modules::nextPageOpenBox == "ShopItems") return SwitchPage(Modules::containOpenBox, Modules::containShopItem);
    // The page is never left to nothing: whatever else was asked, the results follow, as after a run.
    if (Modules::nextPageOpenBox != "ShowAchievement")
        engine::logWarn("mystery box: next page '{}' is neither ShowAchievement nor ShopItems; showing the results",
                        Modules::nextPageOpenBox);
    SwitchPage(Modules::containOpenBox, Modules::containAchievement);
}
