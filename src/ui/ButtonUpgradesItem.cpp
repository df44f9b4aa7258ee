/*
 * Sells one level of an upgrade per press. ButtonClick checks coins and level first, then raises
 * the level, charges and saves, and has the row's controller reload. A refusal goes through
 * ShowError, which swaps the progress bar for a note until the delayed ReturnValueTotal swaps them
 * back.
 */
#include "ui/ButtonUpgradesItem.h"

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/LanguageText.h"
#include "ui/PageShopItems.h"
#include "ui/ShopGoods.h"
#include "ui/UpgradesController.h"

void ButtonUpgradesItem::RegisterOperations(engine::Operations<ButtonUpgradesItem>& ops) {
    ops.add("ButtonClick", &ButtonUpgradesItem::ButtonClick);
    ops.add("ReturnValueTotal", &ButtonUpgradesItem::ReturnValueTotal);
}

void ButtonUpgradesItem::onStart() {
    // Remembered before a refusal recolours the note, so ReturnValueTotal can restore it.
    if (textNote) originColorNote = textNote->color;
}

void ButtonUpgradesItem::ButtonClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    const ShopUpgrade* upgrade = FindShopUpgrade(codeItem);
    if (!upgrade || !textCost) return;
    const AllLanguages& all = AllLanguages::Instance();
    int price = Modules::IntParseFast(textCost->text());
    // Before the level: a maxed upgrade the player cannot afford reports too few coins.
    if (Modules::totalCoin < price) return ShowError(all.Text("shopNotEnough", Modules::indexLanguage));
    // Both refusals return before anything is changed, so a refused press costs nothing.
    if (*upgrade->level >= Modules::maxLevelItem) return ShowError(all.Text("shopMaxLevel", Modules::indexLanguage));
    *upgrade->level += 1;
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    if (textCoin) textCoin->setText(std::to_string(Modules::totalCoin));
    if (PageShopItems* page = PageShopItems::Find()) page->UpdateCoins();
    upgrade->save();
    // The controller sits on the row, two levels above this button; without it the purchase still
    // stands but the row is not reloaded.
    engine::SceneObject* row = object().parent() ? object().parent()->parent() : nullptr;
    if (auto* controller = row ? row->getComponent<UpgradesController>() : nullptr) controller->LoadDataNow();
}

void ButtonUpgradesItem::ShowError(const std::string& errorData) {
    if (progressBox) progressBox->setActive(false);
    if (!textNote) return;
    textNote->object().setActive(true);
    ShowLine(textNote, errorData, 'B');
    textNote->color = colorError;
    textNote->touch();
    // Restarts the wait, so a repeated refusal is not cut short by the earlier timer.
    cancelInvoke("ReturnValueTotal");
    invoke("ReturnValueTotal", kNoteSeconds);
}

void ButtonUpgradesItem::ReturnValueTotal() {
    if (progressBox) progressBox->setActive(true);
    if (!textNote) return;
    textNote->object().setActive(false);
    textNote->setText("");
    textNote->color = originColorNote;
}
