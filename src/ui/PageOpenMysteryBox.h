#pragma once
// The mystery-box page: opens the boxes one at a time. A tap (or the back
// key) bursts the closed box; the reward it held is drawn, added to the
// player's stock and saved, and only then shown as a model with its name and
// description; the next tap prepares the next box, or, when none is left,
// goes on to the page that opened it wants (the results, or the shop after a
// box bought there). Sits on the page root's "MainCamera" child.
#include <vector>

#include "platform/scene/Component.h"
#include "ui/DialogBackKey.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class PageOpenMysteryBox : public engine::ComponentOf<PageOpenMysteryBox> {
public:
    std::string_view typeName() const override { return "PageOpenMysteryBox"; }
    static void RegisterOperations(engine::Operations<PageOpenMysteryBox>& ops);
    // The page of the live scene, or null.
    static PageOpenMysteryBox* Find();
    void onEnable() override;
    void onDisable() override;

    void CallStart();
    void TapScene();
    void CreateItemBonus();
    void AllowClickTap();

    // The reward templates, in the order of MysteryBoxRewards(), each with an ItemBonusInformation.
    std::vector<engine::SceneObject*> listItemBonus;
    engine::SceneObject* containItemBonus = nullptr;  // where the reward shows; its animator pops it in
    engine::SceneObject *mysteryBox = nullptr, *effectExplosion = nullptr, *effectAura = nullptr;  // templates
    engine::Text *textKey = nullptr, *textCoin = nullptr, *textBox = nullptr;
    engine::Text *textStatus = nullptr, *textTitleItem = nullptr, *textNoteItem = nullptr;
    float timeCreateItem = 0.5f;  // seconds from the tap to the reward; below the one-second tap lock
    // The price of a box bought in the shop, still owed: it is taken with the
    // box's reward, so a game closed before the box opens keeps its coins (a
    // bought box is not saved).
    int priceBoxBought = 0;

    // What the page last paid: the reward's index (-1 before the first) and the amount its title shows.
    struct Reward {
        int index = -1;
        int amount = 0;
    };
    const Reward& lastReward() const { return lastReward_; }
    bool isOpenDone() const { return openDone; }
    bool isTapAllowed() const { return allowTap; }
    // The reward model on show, or null (none yet, or the page is hidden).
    engine::SceneObject* shownItemBonus() const;

private:
    void LeavePage();

    bool openDone = false;
    bool allowTap = true;
    engine::Handle mysteryBoxUse, effectAuraUse, itemBonus;
    Reward lastReward_;
    DialogBackKey backKey_;
};
