/*
 * Registers two dump providers, one for the shop page and one for the mystery-box page, each
 * silent while its page cannot be found. The shop section walks the page's own row lists and joins
 * each row with its entry in the goods or upgrades tables through the row's item code. Texts go
 * through one helper, so what the player cannot see appears as null.
 */
#include "automation/ShopAutomation.h"

#include "core/Modules.h"
#include "platform/automation/Automation.h"
#include <nlohmann/json.hpp>

#include "platform/core/FieldTable.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBuyItem.h"
#include "ui/ButtonDownItem.h"
#include "ui/BuyItemController.h"
#include "ui/MysteryBoxRewards.h"
#include "ui/PageOpenMysteryBox.h"
#include "ui/PageShopItems.h"
#include "ui/ShopGoods.h"
#include "ui/UpgradesController.h"

namespace {
engine::Json shownText(const engine::Text* t) {
    // The test covers parents too, so the rows of a closed tab stay in the dump but with null
    // texts.
    if (!t || !t->object().activeInHierarchy()) return nullptr;
    return t->text();
}

// Whether a row of the lists is opened out to show its description.
bool opened(const engine::SceneObject& entry) {
    // The ButtonDownItem is searched for in the row's children; a row without one counts as
    // closed.
    auto* down = entry.getComponentInChildren<ButtonDownItem>();
    return down && down->statusOpen;
}

engine::Json goods(const engine::Automation& a, const PageShopItems& page) {
    engine::Json list = engine::Json::array();
    // Row pointers are followed without a test, so the page's list must hold no null. Rows come
    // out in the order of that list.
    for (const BuyItemController* row : page.listSingleItems) {
        // A code with no entry in the goods table does not drop the row; only its item name stays
        // blank.
        const ShopGood* good = FindShopGood(row->codeItem);
        auto* buy = row->object().getComponentInChildren<ButtonBuyItem>();
        // The Button is looked up on the same object as the ButtonBuyItem, not in the whole row,
        // so that another button of the row is not taken for it. If either is missing, "enabled"
        // is false.
        auto* button = buy ? buy->object().getComponent<engine::Button>() : nullptr;
        list.push_back({{"item", good ? good->name : ""},
                        {"total", shownText(row->textTotal)},
                        {"cost", shownText(buy ? buy->textCost : nullptr)},
                        {"enabled", button && button->interactable},
                        {"open", opened(row->object())},
                        {"rect", a.referenceRectJson(&row->object())}});
    }
    return list;
}

engine::Json upgrades(const engine::Automation& a, const PageShopItems& page) {
    engine::Json list = engine::Json::array();
    for (const UpgradesController* row : page.listUpgrades) {
        const ShopUpgrade* upgrade = FindShopUpgrade(row->codeItem);
        // "bar" is the fill amount as a number, or null when the bar is missing or hidden, so a
        // script can tell an empty bar from none at all.
        list.push_back({{"item", upgrade ? upgrade->name : ""},
                        {"cost", shownText(row->textCost)},
                        {"bar", row->progressBox && row->progressBox->object().activeInHierarchy()
                                    ? engine::Json(row->progressBox->fillAmount)
                                    : engine::Json(nullptr)},
                        {"note", shownText(row->textNote)},
                        {"open", opened(row->object())},
                        {"rect", a.referenceRectJson(&row->object())}});
    }
    return list;
}

// The shop as shown: the open tab, the counters and every row.
void dumpShop(const engine::Automation& a, engine::Json& out) {
    PageShopItems* page = PageShopItems::Find();
    if (!page) return;
    // The buy panel is tested first and wins if both are active. With neither active the pointer
    // stays null and is turned into JSON null below.
    const char* tab = page->panelBuyItem && page->panelBuyItem->activeSelf()     ? "buyItems"
                      : page->panelUpgrades && page->panelUpgrades->activeSelf() ? "upgrades"
                                                                                 : nullptr;
    out["shop"] = {{"tab", tab ? engine::Json(tab) : engine::Json(nullptr)},
                   {"coins", shownText(page->textCoin)},
                   {"keys", shownText(page->textKey)},
                   {"highScore", shownText(page->textHighScore)},
                   {"goods", goods(a, *page)},
                   {"upgrades", upgrades(a, *page)}};
}
// The mystery-box page as shown: its counters and prompt, the reward on show,
// whether a tap is taken now, and the last reward it paid.
void dumpMysteryBox(engine::Json& out) {
    PageOpenMysteryBox* page = PageOpenMysteryBox::Find();
    if (!page) return;
    const PageOpenMysteryBox::Reward& last = page->lastReward();
    engine::Json reward = nullptr;
    // A negative index means there is no reward to report, and "lastReward" stays null. The test
    // must come before the cast, which would turn -1 into a huge array index.
    if (last.index >= 0)
        reward = {{"item", MysteryBoxRewards()[static_cast<size_t>(last.index)].name}, {"amount", last.amount}};
    // The shown model is identified by its object's name, and null stands for no model on show.
    const engine::SceneObject* model = page->shownItemBonus();
    out["mysteryBox"] = {{"boxes", shownText(page->textBox)},
                         {"coins", shownText(page->textCoin)},
                         {"keys", shownText(page->textKey)},
                         {"status", shownText(page->textStatus)},
                         {"title", shownText(page->textTitleItem)},
                         {"note", shownText(page->textNoteItem)},
                         {"model", model ? engine::Json(model->name()) : engine::Json(nullptr)},
                         {"opened", page->isOpenDone()},
                         {"tapAllowed", page->isTapAllowed()},
                         {"lastReward", reward}};
}
}  // namespace

void AddShopAutomation(engine::Automation& a) {
    // This provider captures the Automation because the rows need it to work out their rectangles,
    // so it must outlive the provider. The mystery-box dump reports no rectangles and is passed as
    // a plain function.
    a.addDumpProvider([&a](engine::Json& out) { dumpShop(a, out); });
    a.addDumpProvider(dumpMysteryBox);
}
