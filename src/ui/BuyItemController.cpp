/*
 * Builds the total line of a shop row from the live stock counter. TotalLine is static so that the
 * buy button can restore the same text without holding a controller.
 */
#include "ui/BuyItemController.h"

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "ui/LanguageText.h"
#include "ui/ShopGoods.h"

void BuyItemController::RegisterOperations(engine::Operations<BuyItemController>& ops) {
    ops.add("LoadDataNow", &BuyItemController::LoadDataNow);
}

void BuyItemController::LoadDataNow() { ShowLine(textTotal, TotalLine(codeItem), 'B'); }

std::string BuyItemController::TotalLine(int codeItem) {
    const AllLanguages& all = AllLanguages::Instance();
    const ShopGood* good = FindShopGood(codeItem);
    // An unknown code gets the same line as a good without a stock counter.
    if (!good || !good->total) return all.Text("shopUseRight", Modules::indexLanguage);
    return all.Text("shopTotal", Modules::indexLanguage) + " " + std::to_string(*good->total);
}
