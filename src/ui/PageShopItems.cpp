/*
 * Runs the shop page: it fills the labels, keeps the coin and key counters in step with the totals
 * in Modules, and leads to the other pages. CallStart brings the whole page up to date, so it has
 * to run each time the shop is shown. Later changes to a total go through UpdateCoins or
 * UpdateKeys, which redraw the counter and the matching pack row together. A watched video travels
 * from BtnFreeCoin through CallReward to Reward, which adds, saves and then shows the coins. The
 * ways out end in SwitchPage or in BackToMainPage, which also readies the main page.
 */
#include "ui/PageShopItems.h"

#include <utility>

#include "core/Advertising.h"
#include "core/Modules.h"
#include "core/PageRoots.h"
#include "core/Purchasing.h"
#include "lang/AllLanguages.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "ui/ButtonStatus.h"
#include "ui/BuyItemController.h"
#include "ui/EffectUpScore.h"
#include "ui/LanguageText.h"
#include "ui/PageMainGame.h"
#include "ui/UpgradesController.h"

void PageShopItems::RegisterOperations(engine::Operations<PageShopItems>& ops) {
    ops.add("CallStart", &PageShopItems::CallStart);
    ops.add("UpdateCoins", &PageShopItems::UpdateCoins);
    ops.add("UpdateKeys", &PageShopItems::UpdateKeys);
    ops.add("ButtonBuyItemClick", &PageShopItems::ButtonBuyItemClick);
    ops.add("ButtonUpgradesClick", &PageShopItems::ButtonUpgradesClick);
    ops.add("ButtonPlayClick", &PageShopItems::ButtonPlayClick);
    ops.add("ButtonGoHomeClick", &PageShopItems::ButtonGoHomeClick);
    ops.add("ButtonRankClick", &PageShopItems::ButtonRankClick);
    ops.add("ButtonBackClick", &PageShopItems::ButtonBackClick);
    ops.add("BtnFreeCoin", &PageShopItems::BtnFreeCoin);
    ops.add("CallReward", &PageShopItems::CallReward);
    ops.add("Reward", &PageShopItems::Reward);
}

// Null when the shop root, its "MainCamera" child or the component is missing, so callers must
// check.
PageShopItems* PageShopItems::Find() {
    engine::SceneObject* root = Modules::Resolve(Modules::containShopItem);
    engine::SceneObject* camera = root ? root->findChild("MainCamera") : nullptr;
    return camera ? camera->getComponent<PageShopItems>() : nullptr;
}

void PageShopItems::onEnable() {
    // The back key acts as the home button, not as ButtonBackClick: it leads to the main page
    // whatever shopPagePlacement says.
    backKey_.Listen(*this, [this] { ButtonGoHomeClick(); });
}

void PageShopItems::onDisable() { backKey_.Stop(*this); }

void PageShopItems::CallStart() {
    ChangeAllLanguage();
    UpdateCoins();
    UpdateKeys();
    if (textHighScore)
        if (auto* effect = textHighScore->object().getComponent<EffectUpScore>()) effect->StartEffect(Modules::totalScore);
    // Reloads every row, not only the two pack rows that UpdateCoins and UpdateKeys have just
    // refreshed, since any of them may be out of date when the shop opens.
    for (BuyItemController* row : listSingleItems) row->LoadDataNow();
    for (UpgradesController* row : listUpgrades) row->LoadDataNow();
    // Asked again at each start, and both outcomes are applied, so buttons greyed earlier come
    // back once a store is available.
    bool store = engine::ServiceSlot<Purchasing>::get().IsAvailable();
    for (ButtonStatus* button : listProductButtons) store ? button->Enable() : button->Disable();
}

void PageShopItems::ChangeAllLanguage() {
    // The A and B labels of a tab carry the same words, so both are filled from one table.
    for (engine::Text* t : {textBuyItemA, textBuyItemB}) ShowTable(t, "shopBuyItem");
    for (engine::Text* t : {textUpgradeA, textUpgradeB}) ShowTable(t, "shopUpgrades");
    ShowTable(textBuyCoins, "shopBuyCoin");
    ShowTable(textBuyKeys, "shopBuyKey");
    ShowTable(textSingleUse, "shopSingleUse");
    ShowTable(textPlay, "menuPlay");
    for (engine::Text* t : textBuy) ShowTable(t, "shopButtonBuy");
    const std::pair<engine::Text*, const char*> titles[] = {
        {textHoverboard, "shopHoverboard"},     {textChestBox, "shopChestBox"},   {textHeadStart, "shopHeadStart"},
        {textScoreBooster, "shopScoreBooster"}, {textJetpack, "shopJetpack"},     {textSuperSneaker, "shopSneaker"},
        {textMagnet, "shopCoinMagnet"},         {textMultiplier, "shop2xMultiplier"}, {textHoverbike, "shopHoverbike"},
        {textHoverboardU, "shopHoverboard"}};
    for (const auto& [text, table] : titles) ShowTable(text, table);
    const std::pair<engine::Text*, const char*> notes[] = {{textHoverboardNote, "shopDetailHoverboard"},
                                                           {textChestBoxNote, "shopDetailChestbox"},
                                                           {textHeadStartNote, "shopDetailHeadstart"},
                                                           {textScoreBoosterNote, "shopDetailScoreBooster"}};
    for (const auto& [text, table] : notes) ShowTable(text, table, 'B');
    const AllLanguages& all = AllLanguages::Instance();
    // The upgrade notes have no text of their own: each is this shared sentence, a space and the
    // power-up's title. That is why they are built here and passed to ShowLine, while the other
    // labels only name a table for ShowTable.
    const std::string& longer = all.Text("shopDetailUpgrades", Modules::indexLanguage);
    const std::pair<engine::Text*, const char*> upgrades[] = {
        {textJetpackNote, "shopJetpack"},         {textSuperSneakerNote, "shopSneaker"},
        {textMagnetNote, "shopCoinMagnet"},       {textMultiplierNote, "shop2xMultiplier"},
        {textHoverbikeNote, "shopHoverbike"},     {textHoverboardUNote, "shopHoverboard"}};
    for (const auto& [text, table] : upgrades) ShowLine(text, longer + " " + all.Text(table, Modules::indexLanguage), 'B');
}

// Call this after each change to totalCoin; the counter does not follow the total by itself. Code
// 0 is the coin pack's row, as 1 is the key pack's below.
void PageShopItems::UpdateCoins() {
    if (textCoin) textCoin->setText(std::to_string(Modules::totalCoin));
    LoadTotalLine(0);
}

void PageShopItems::UpdateKeys() {
    if (textKey) textKey->setText(std::to_string(Modules::totalKey));
    LoadTotalLine(1);
}

// Reloads each row with this code and does nothing if there is none. The rows are used unchecked,
// so listSingleItems must hold no nulls.
void PageShopItems::LoadTotalLine(int codeItem) {
    for (BuyItemController* row : listSingleItems)
        if (row->codeItem == codeItem) row->LoadDataNow();
}

// The two tab buttons pass the same panels in opposite order, so one panel is open at a time. A
// null panel is skipped.
void PageShopItems::ShowTab(engine::SceneObject* shown, engine::SceneObject* hidden) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (shown) shown->setActive(true);
    if (hidden) hidden->setActive(false);
}

void PageShopItems::ButtonBuyItemClick() { ShowTab(panelBuyItem, panelUpgrades); }
void PageShopItems::ButtonUpgradesClick() { ShowTab(panelUpgrades, panelBuyItem); }

// Swaps the page roots first, then readies the main page according to the run's state. After a
// finished run ResetGame takes over and the rest is skipped, including the check of autoTapPlay.
void PageShopItems::BackToMainPage() {
    if (engine::SceneObject* shop = Modules::Resolve(Modules::containShopItem)) shop->setActive(false);
    if (engine::SceneObject* main = Modules::Resolve(Modules::containMainGame)) main->setActive(true);
    PageMainGame* page = PageMainGame::Find();
    if (!page) return;
    // A finished run leaves the main page to be reset first.
    if (Modules::statusGame == StatusGame::over) return page->ResetGame();
    // The menu counts its coins only when it resets: what was spent here shows at once.
    if (page->textCoins) page->textCoins->setText(std::to_string(Modules::totalCoin));
    // ButtonPlayClick sets this flag just before coming here; with the home button it keeps
    // whatever value it had. It is not cleared here.
    if (Modules::autoTapPlay) page->CheckTapNow();
}

void PageShopItems::ButtonGoHomeClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    BackToMainPage();
}

void PageShopItems::ButtonPlayClick() {
    Modules::PlayAudioClipFree(Modules::audioTapPlay);
    // Must be set before BackToMainPage, which reads it as its last step.
    Modules::autoTapPlay = true;
    BackToMainPage();
}

// Leads to the same page as the back button's Results case, but leaves resultsShopBackClicked
// alone, so the two ways in can be told apart.
void PageShopItems::ButtonRankClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    SwitchPage(Modules::containShopItem, Modules::containAchievement);
}

void PageShopItems::ButtonBackClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // shopPagePlacement records where the shop was opened from; any value without a case of its
    // own leads to the main page.
    switch (Modules::shopPagePlacement) {
        case ShopPagePlacement::Upgrade:
            SwitchPage(Modules::containShopItem, Modules::containHeroConstruct);
            break;
        case ShopPagePlacement::Results:
            // Set before the switch, so that the results page finds it already set when it comes
            // up.
            Modules::resultsShopBackClicked = true;
            SwitchPage(Modules::containShopItem, Modules::containAchievement);
            break;
        default:
            BackToMainPage();
    }
}

void PageShopItems::BtnFreeCoin() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // The callback keeps a handle rather than this: a handle to a destroyed object resolves to
    // null, while a captured pointer would dangle.
    engine::Handle self = object().handle();
    engine::ServiceSlot<Advertising>::get().ShowReward([self](int res) {
        // The page may be gone by the time a video ends.
        engine::SceneObject* camera = engine::World::current().resolve(self);
        if (auto* shop = camera ? camera->getComponent<PageShopItems>() : nullptr) shop->CallReward(res);
    });
}

void PageShopItems::CallReward(int res) {
    // Only a positive result earns the coins; zero or a negative one changes nothing.
    if (res > 0) Reward();
}

void PageShopItems::Reward() {
    // Kept for the counting effect, which takes the end value first and the start second: with 500
    // coins and 200 free ones it runs from 500 to 700.
    int before = Modules::totalCoin;
    Modules::totalCoin += freeCoins;
    Modules::SaveCoin();
    // Writes the final total first, so the counter is right even when the label has no
    // EffectUpScore.
    UpdateCoins();
    if (textCoin)
        if (auto* effect = textCoin->object().getComponent<EffectUpScore>())
            effect->StartEffect(static_cast<float>(Modules::totalCoin), static_cast<float>(before));
}
