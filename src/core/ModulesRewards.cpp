// Rewards paid by the shared record: mission, challenge and bonus-box rewards
// on the reward panel, the one-time welcome bonus and the rewarded-video gift.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Adds rewards to the totals of the record and saves each changed total right away, before
// anything is shown. PayReward picks the good by index and returns the amount to display, which
// BonusMissionsChallenge hands on to the reward panel. The welcome bonus and the video gift do not
// pass through PayReward but change the totals themselves. Display parts are optional: a missing
// panel, box or text does not stop a payment.
constexpr int kWelcomeCoins = 5000;

// Coin rewards are at least 100, in whole hundreds (a half goes to the even hundred).
int RoundCoinReward(int value) {
    // Raising comes before rounding, so 0 and negative values also pay 100.
    value = std::max(value, 100);
    // In the default rounding mode 250 becomes 200, 350 becomes 400 and 251 becomes 300.
    return static_cast<int>(std::nearbyint(static_cast<double>(value) / 100.0)) * 100;
}

// A reward added to a total never wraps past the largest int nor past the good's cap.
int AddCapped(int total, int value, int cap = INT_MAX) {
    // The sum is made in 64 bits, so 2147483600 plus 100 reaches the cap of 2147483647 instead of
    // overflowing. A total already above a good's cap comes down to it.
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(total) + value, cap));
}

void RebuildItemButtons() {
    // The camera object is asked to build the item buttons again, since they depend on the two
    // counts changed by the callers.
    if (engine::SceneObject* page = Modules::Resolve(Modules::containMainGame))
        if (engine::SceneObject* camera = page->findDescendant("MainCamera")) camera->sendMessage("ReCreateButtonItemBuys");
}

engine::SceneObject* PanelText(engine::SceneObject& panel, size_t index) {
    engine::SceneObject* holder = panel.child(1);
    return holder ? holder->child(index) : nullptr;
}

void ShowRewardOnPanel(int indexBonus, const std::string& title, int shown) {
    engine::SceneObject* panel = Modules::Resolve(Modules::panelBonus);
    if (!panel) return;
    panel->setActive(true);
    if (engine::SceneObject* titleText = PanelText(*panel, 2)) {
        // An empty title hides its object, and a later reward with a title shows it again.
        titleText->setActive(!title.empty());
        if (auto* t = titleText->getComponent<engine::Text>()) {
            t->font = LangEntry(AllLanguages::Instance().listFontLangA, Modules::indexLanguage);
            t->setText(title);
        }
    }
    engine::SceneObject* icon = panel->findDescendant("Icon");
    // Without an "Icon" object the first image found in the panel is used. An index outside the
    // icon list leaves the picture as it was.
    if (auto* image = icon ? icon->getComponent<engine::Image>() : panel->getComponentInChildren<engine::Image>())
        if (indexBonus >= 0 && static_cast<size_t>(indexBonus) < Modules::listIconBonus.size())
            image->sprite = Modules::listIconBonus[static_cast<size_t>(indexBonus)];
    if (engine::SceneObject* amount = PanelText(*panel, 1))
        if (auto* t = amount->getComponent<engine::Text>()) t->setText("x" + std::to_string(shown));
}

int DrawBetween(engine::Vec2 range) {
    // The range holds the lower bound in x and the upper in y. Rounding instead of cutting keeps a
    // bound stored as 2.9999 at 3.
    return engine::Random::global().range(static_cast<int>(std::nearbyint(range.x)),
                                          static_cast<int>(std::nearbyint(range.y)));
}

}  // namespace

int Modules::PayReward(int indexBonus, int valueBonus) {
    using M = Modules;
    switch (indexBonus) {
        case 0:
            // The parameter is overwritten, so the caller gets the rounded amount: a reward of 130
            // is paid, returned and shown as 100.
            valueBonus = RoundCoinReward(valueBonus);
            M::totalCoin = AddCapped(M::totalCoin, valueBonus);
            M::SaveCoin();
            break;
        case 1:
            M::totalKey = AddCapped(M::totalKey, valueBonus);
            M::SaveKey();
            break;
        case 2:
            // The cap limits the total, not the returned amount, which stays the size of the
            // reward.
            M::totalSkis = AddCapped(M::totalSkis, valueBonus, M::maxHoverboard);
            M::SaveSkis();
            break;
        case 3:
            M::totalHeadStart = AddCapped(M::totalHeadStart, valueBonus, M::maxHeadstart);
            M::SaveHeadStart();
            RebuildItemButtons();
            break;
        case 4:
            M::totalScoreBooster = AddCapped(M::totalScoreBooster, valueBonus, M::maxScorebooster);
            M::SaveScoreBooster();
            RebuildItemButtons();
            break;
        // An unknown index pays nothing and returns the value unchanged.
        default: break;
    }
    return valueBonus;
}

void Modules::BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus) {
    // Payment comes first because it settles the amount to show.
    int shown = PayReward(indexBonus, valueBonus);
    ShowRewardOnPanel(indexBonus, title, shown);
}

void Modules::ShowBonusFirst() {
    // The coins are added on each call without a look at bonusFirst, so the caller has to test
    // that flag beforehand.
    totalCoin += kWelcomeCoins;
    SaveCoin();
    // The reward skis enter the list once; a player who already owns them causes no second entry
    // and no write.
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) == listSkisUnlock.end()) {
        listSkisUnlock.push_back(codeSkisReward);
        SaveListSkisUnlock();
    }
    bonusFirst = 1;
    SaveBonusWinFirst();
    if (engine::SceneObject* box = Resolve(bonusFirstBox)) {
        box->setActive(true);
        if (auto* a = box->getComponent<engine::Animator>()) a->setTrigger("TriOpen");
    }
}

void Modules::RewardKeysSkis() {
    // Any text other than these two pays nothing. Skis stop at maxHoverboard, keys only at the
    // largest int.
    if (itemBonusViewAds == "Skis") {
        totalSkis = AddCapped(totalSkis, DrawBetween(numberSkisBonus), maxHoverboard);
        SaveSkis();
    } else if (itemBonusViewAds == "Key") {
        totalKey = AddCapped(totalKey, DrawBetween(numberKeyBonus));
        SaveKey();
    }
}
