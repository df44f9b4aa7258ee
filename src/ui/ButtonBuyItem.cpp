/*
 * Handles a press on a shop row by one of three routes: codes 0 and 1 go to the store, goods with
 * a stock counter are paid for here, and the rest hand their price to the mystery-box page.
 * Refusals borrow the row's total line, and a delayed ReturnValueTotal puts the normal text and
 * colour back.
 */
#include "ui/ButtonBuyItem.h"

#include "core/Modules.h"
#include "core/PageRoots.h"
#include "core/Purchasing.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"
#include "platform/ui/Text.h"
#include "ui/BuyItemController.h"
#include "ui/LanguageText.h"
#include "ui/PageOpenMysteryBox.h"
#include "ui/PageShopItems.h"
#include "ui/ShopGoods.h"

void ButtonBuyItem::RegisterOperations(engine::Operations<ButtonBuyItem>& ops) {
    ops.add("ButtonClick", &ButtonBuyItem::ButtonClick);
    // The timer calls ReturnValueTotal by this name, so it must match the strings given to invoke
    // and cancelInvoke.
    ops.add("ReturnValueTotal", &ButtonBuyItem::ReturnValueTotal);
}

void ButtonBuyItem::onStart() {
    if (textNote) originColorNote = textNote->color;
}

void ButtonBuyItem::ButtonClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // These codes double as indexes into listProductID, and return before any coin price is read.
    if (codeItem == 0 || codeItem == 1) {
        Purchasing& store = engine::ServiceSlot<Purchasing>::get();
        if (store.IsAvailable() && static_cast<size_t>(codeItem) < Modules::listProductID.size())
            store.BuyProductID(Modules::listProductID[codeItem]);
        return;
    }
    const ShopGood* good = FindShopGood(codeItem);
    if (!good || !textCost) return;
    // The label is the source of the price, so its text must be up to date; a price equal to the
    // coins held is accepted.
    int price = Modules::IntParseFast(textCost->text());
    if (price > Modules::totalCoin) return ShowRefusal("shopNotEnough");
    if (good->total) BuyStock(*good, price);
    else BuyMysteryBox(price);
}

void ButtonBuyItem::BuyStock(const ShopGood& good, int price) {
    // A good without a limit can be stocked freely.
    if (good.limit && *good.total >= *good.limit) return ShowRefusal("shopMaxNumber");
    *good.total += 1;
    Pay(price);
    if (good.save) good.save();
    // Drops the timer of an earlier refusal, since the line is restored at once.
    cancelInvoke("ReturnValueTotal");
    ReturnValueTotal();  // the new total, in the row's own colour
}

void ButtonBuyItem::BuyMysteryBox(int price) {
    PageOpenMysteryBox* box = PageOpenMysteryBox::Find();
    if (!box) return engine::logWarn("shop: there is no mystery-box page to open a bought box in");
    // No coins are taken on this route; the price only travels with the box.
    box->priceBoxBought = price;  // taken when the box opens
    Modules::nextPageOpenBox = "ShopItems";
    SwitchPage(Modules::containShopItem, Modules::containOpenBox);
}

void ButtonBuyItem::Pay(int price) {
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    if (textCoin) textCoin->setText(std::to_string(Modules::totalCoin));
    if (PageShopItems* page = PageShopItems::Find()) page->UpdateCoins();
}

void ButtonBuyItem::ShowRefusal(const char* table) {
    if (!textNote) return;
    ShowTable(textNote, table, 'B');
    textNote->color = colorNotCoin;
    textNote->touch();
    cancelInvoke("ReturnValueTotal");  // a second refusal keeps its note a whole second too
    invoke("ReturnValueTotal", kNoteSeconds);
}

void ButtonBuyItem::ReturnValueTotal() {
    if (!textNote) return;
    ShowLine(textNote, BuyItemController::TotalLine(codeItem), 'B');
    textNote->color = originColorNote;
    textNote->touch();
}
