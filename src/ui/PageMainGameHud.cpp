// The run HUD and menu counters of the main page: item buttons, progress
// panels, the score to beat and the counter popups.
#include <algorithm>
#include <string>

#include "core/AvatarImages.h"
#include "core/Modules.h"
#include "core/PanelShowUseItem.h"
#include "lang/AllLanguages.h"
#include "platform/anim/Animator.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/ObjectViews.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ButtonItemBuy.h"
#include "ui/PageMainGame.h"

namespace {
void setChildText(engine::SceneObject* parent, const char* child, std::string text) {
    engine::setTextOf(parent ? parent->findChild(child) : nullptr, std::move(text));
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which
// bytes of non-ASCII names can be. It works byte by byte: in the default C locale "Ana" becomes
// "ANA", while the bytes of multi-byte UTF-8 letters stay as they are.
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

// The first owned item takes the place at y 0, so a lone score booster moves there. With 2 head
// starts and 1 booster, the head start is at 0 and the booster at 120; with none of either, no
// button is made.
void PageMainGame::CreateButtonItemBuys() {
    if (Modules::totalHeadStart >= 1) {
        CallButtonItemBuy(0, 0, Modules::iconHeadStart, Modules::totalHeadStart, "headStart");
        if (Modules::totalScoreBooster >= 1)
            CallButtonItemBuy(0, 120, Modules::iconScoreBooster, Modules::totalScoreBooster, "scoreBooster");
    } else if (Modules::totalScoreBooster >= 1) {
        CallButtonItemBuy(0, 0, Modules::iconScoreBooster, Modules::totalScoreBooster, "scoreBooster");
    }
    Modules::SetAllowHoverbike(false);
}

void PageMainGame::CallButtonItemBuy(float pointX, float pointY, const std::string& icon, int total,
                                     const std::string& codeItem) {
    if (!panelShowBuyItems || !containButtonBuy) return;
    // The layout adds a transform's offset to its anchored place, so the
    // button's place in the column is given once, as its anchored position.
    engine::SceneObject& button = world().instantiate(*panelShowBuyItems, containButtonBuy);
    // The copy is switched on explicitly, so the template can stay inactive in the scene.
    button.setActive(true);
    if (auto* rect = button.getComponent<engine::RectTransform>()) rect->anchoredPosition = {pointX, pointY};
    if (auto* code = button.getComponent<ButtonItemBuy>()) code->codeItem = codeItem;
    if (engine::SceneObject* iconObject = button.findChild("Icon"))
        if (auto* image = iconObject->getComponent<engine::Image>()) image->sprite = icon;
    // The number is written once, at creation. A later change of the total shows only when
    // ReCreateButtonItemBuys builds the buttons again.
    setChildText(&button, "Number", std::to_string(total));
    if (auto* animator = button.getComponent<engine::Animator>()) animator->setTrigger("TriOpen");
}

void PageMainGame::ReCreateButtonItemBuys() {
    if (containButtonBuy)
        for (size_t i = 0; i < containButtonBuy->childCount(); ++i) containButtonBuy->child(i)->destroy();
    CreateButtonItemBuys();
    // Bars that took the left column while nothing was owned make way for the buttons.
    if (containMesItems && (Modules::totalHeadStart >= 1 || Modules::totalScoreBooster >= 1))
        PanelShowUseItem::LeaveLeftColumn(*containMesItems);
}

// Each panel appears only if its data is not empty, and its values are updated before it becomes
// visible. The challenge panel is hidden again after two seconds; the missions panel gets no such
// timer here.
void PageMainGame::ShowMissionsChallenge() {
    if (!Modules::dataMissionsUse.empty() && panelMissions) {
        Modules::UpdateValueMissions();
        panelMissions->setActive(true);
    }
    if (!Modules::dataChallengeUse.empty() && panelChallenge) {
        Modules::UpdateValueChallenge();
        panelChallenge->setActive(true);
        invoke("AudoHideChallenge", 2.0f);
    }
}

void PageMainGame::AudoHideChallenge() {
    if (panelChallenge) panelChallenge->setActive(false);
}

// Tries once a second while the list is empty. With maxTime 5, calls one to five queue another and
// the sixth goes on without a rival, about six seconds after play began. The counter rises only
// when the first two tests hold.
void PageMainGame::CheckAvatarEnemy() {
    // A race shows the opponent at once; only the score to beat waits for the rival list.
    if (!Modules::startViewOnline && Modules::fbHighScore.empty() && ++retryAvatar_ <= maxTime) {
        invoke("CheckAvatarEnemy", 1.0f);
        return;
    }
    // Set back to zero so the next run gets its full number of tries.
    retryAvatar_ = 0;
    UpdateAvatarEnemy();
}

void PageMainGame::UpdateAvatarEnemy() {
    if (Modules::startViewOnline) {
        if (panelViewEnemy) {
            panelViewEnemy->setActive(true);
            panelViewEnemy->sendMessage("ResetView");
        }
        return;
    }
    if (!panelHighScoreNow) return;
    panelHighScoreNow->setActive(true);
    // The player's own total score is the default target. It is replaced below only when both a
    // rival's score and name are present.
    Modules::totalScoreNow = Modules::totalScore;
    engine::SceneObject* avatar = panelHighScoreNow->findChild("Avatar");
    auto* picture = avatar ? avatar->getComponent<engine::Image>() : nullptr;
    const AllLanguages& texts = AllLanguages::Instance();
    // The last entry of each list is the rival shown. Both lists are tested because back() on an
    // empty container is undefined; the avatar list gets its own test, so a rival without a
    // picture still appears.
    if (!Modules::fbHighScore.empty() && !Modules::fbNameEnemy.empty()) {
        setChildText(panelHighScoreNow, "TextHighScore", upper(Modules::fbNameEnemy.back()));
        Modules::totalScoreNow = Modules::fbHighScore.back();
        // The placeholder goes in before the load is requested, so it remains if there is no
        // avatar entry.
        if (picture) picture->sprite = Modules::iconAvatarNull;
        if (avatar && !Modules::fbAvatarEnemy.empty())
            engine::ServiceSlot<AvatarImages>::get().LoadAvatar(Modules::fbAvatarEnemy.back(), avatar->handle());
    } else {
        if (picture) picture->sprite = Modules::iconAvatarNull;
        setChildText(panelHighScoreNow, "TextHighScore", texts.Text("playHighScore", Modules::indexLanguage));
    }
}

// Compares the totals with those last seen. Gains made during a run are not lost: the old values
// stay untouched outside the menu, so the first check back there finds the difference.
void PageMainGame::EffectAddSkisKeys() {
    if (Modules::statusGame != StatusGame::menu) return;
    if (Modules::totalSkis != oldValueSkis) {
        // Stored at once, not when the text changes, so the next check does not queue the same
        // gain again. If the total goes from 3 to 5, 5 is remembered now and the labels follow 0.3
        // seconds later.
        oldValueSkis = Modules::totalSkis;
        invoke("UpdateNewTotalSkis", 0.3f);
    }
    if (Modules::totalKey != oldValueKeys) {
        oldValueKeys = Modules::totalKey;
        invoke("UpdateNewTotalKey", 0.3f);
    }
}

// Reads the total when it runs, not when it was queued, so a further change during the delay is
// already included.
void PageMainGame::UpdateNewTotalSkis() {
    if (textSkis) textSkis->setText(std::to_string(Modules::totalSkis));
    if (textTotalSkis) textTotalSkis->setText(std::to_string(Modules::totalSkis));
}

void PageMainGame::UpdateNewTotalKey() {
    if (textKey) textKey->setText(std::to_string(Modules::totalKey));
    if (textTotalKeys) textTotalKeys->setText(std::to_string(Modules::totalKey));
    if (textKeys) textKeys->setText(std::to_string(Modules::totalKey));
}

// This label is not among those UpdateNewTotalKey writes, so it needs its own call after the total
// changes.
void PageMainGame::UpdateKeys() {
    if (textTotalKeySave) textTotalKeySave->setText(std::to_string(Modules::totalKey));
}

void PageMainGame::UpdateNeedKeys(int total) {
    if (!textNeedKeys) return;
    textNeedKeys->setText(AllLanguages::Instance().Text("playKeyNeed", Modules::indexLanguage) + " " + std::to_string(total));
}

void PageMainGame::RefreshCoinText() {
    // Formatted only when the count changes.
    if (!textCoinPlay || shownCoins_ == Modules::coinPlayer) return;
    // The field starts at -1, so the first count is written even when it is 0. Code that sets the
    // text directly must set this field too, as ResetGame does.
    shownCoins_ = Modules::coinPlayer;
    textCoinPlay->setText(std::to_string(shownCoins_));
}

// A dialog counts as open only if its parents are active as well, so one left on under a hidden
// page is not reported. A new dialog must be added to this table, or CheckNoMessageShow will let
// the rate box and the free-reward boxes open over it.
std::vector<std::string> PageMainGame::OpenDialogNames() const {
    std::vector<std::string> open;
    const std::pair<const char*, engine::SceneObject*> dialogs[] = {
        {"mesSaveMeBox", mesSaveMeBox}, {"mesNotEnoughKey", mesNotEnoughKey}, {"bonusFirstBox", bonusFirstBox},
        {"mesPauseGame", mesPauseGame}, {"mesCountTime", mesCountTime},       {"mesSetting", mesSetting},
        {"rateBox", rateBox},           {"resultOnlineBox", resultOnlineBox}, {"listLanguageBox", listLanguageBox},
        {"findOpponentsBox", findOpponentsBox}, {"networkBox", networkBox}, {"roomBox", roomBox},
        {"missionsBox", missionsBox},   {"challengeBox", challengeBox}, {"getKeysBox", getKeysBox},
        {"getSkisBox", getSkisBox},     {"testPurchaseBox", testPurchaseBox}, {"shareFBBox", shareFBBox}};
    for (auto [name, box] : dialogs)
        if (box && box->activeInHierarchy()) open.emplace_back(name);
    return open;
}

bool PageMainGame::CheckNoMessageShow() const { return OpenDialogNames().empty(); }
