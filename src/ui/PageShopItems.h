#pragma once
// The shop: single-use goods bought for coins, the coin and key packs of the
// store, free coins for a watched video, and the upgrades that lengthen six
// power-ups, on two tabs. Opened from the main, character and results pages;
// its back button returns to the one that opened it. Every total it shows is
// read when shown, and every purchase is saved at once. Sits on the shop
// root's "MainCamera" child.
#include <vector>

#include "platform/scene/Component.h"
#include "ui/DialogBackKey.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class BuyItemController;
class ButtonStatus;
class UpgradesController;

class PageShopItems : public engine::ComponentOf<PageShopItems> {
public:
    std::string_view typeName() const override { return "PageShopItems"; }
    static void RegisterOperations(engine::Operations<PageShopItems>& ops);
    // The shop of the live scene, or null.
    static PageShopItems* Find();
    void onEnable() override;
    void onDisable() override;

    void CallStart();
    // The coin (key) counter and the coin (key) pack's total line.
    void UpdateCoins();
    void UpdateKeys();
    void ButtonBuyItemClick();
    void ButtonUpgradesClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();
    void ButtonBackClick();
    void BtnFreeCoin();
    void CallReward(int res);
    void Reward();

    engine::Text *textKey = nullptr, *textCoin = nullptr, *textHighScore = nullptr;
    engine::SceneObject *panelBuyItem = nullptr, *panelUpgrades = nullptr;
    engine::Text *textBuyItemA = nullptr, *textBuyItemB = nullptr, *textUpgradeA = nullptr, *textUpgradeB = nullptr,
                 *textBuyCoins = nullptr, *textBuyKeys = nullptr, *textSingleUse = nullptr, *textPlay = nullptr;
    std::vector<engine::Text*> textBuy;
    engine::Text *textHoverboard = nullptr, *textHoverboardNote = nullptr, *textChestBox = nullptr,
                 *textChestBoxNote = nullptr, *textHeadStart = nullptr, *textHeadStartNote = nullptr,
                 *textScoreBooster = nullptr, *textScoreBoosterNote = nullptr;
    engine::Text *textJetpack = nullptr, *textJetpackNote = nullptr, *textSuperSneaker = nullptr,
                 *textSuperSneakerNote = nullptr, *textMagnet = nullptr, *textMagnetNote = nullptr,
                 *textMultiplier = nullptr, *textMultiplierNote = nullptr, *textHoverbike = nullptr,
                 *textHoverbikeNote = nullptr, *textHoverboardU = nullptr, *textHoverboardUNote = nullptr;
    std::vector<BuyItemController*> listSingleItems;
    std::vector<UpgradesController*> listUpgrades;
    // The coin and key pack buttons: greyed while no store is installed.
    std::vector<ButtonStatus*> listProductButtons;
    int freeCoins = 200;  // for a watched video

private:
    void ChangeAllLanguage();
    void LoadTotalLine(int codeItem);
    void ShowTab(engine::SceneObject* shown, engine::SceneObject* hidden);
    void BackToMainPage();

    DialogBackKey backKey_;
};
