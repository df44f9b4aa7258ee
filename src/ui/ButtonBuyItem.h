#pragma once
// The buy button of one row of the shop's single-use goods. It charges the
// price written on its cost label; a hoverboard, head start or score booster
// joins the stock, a mystery box opens at once, the coin and key packs go to
// the store. A refusal (too few coins, the stock at its limit) shows on the
// row's total line for a second.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class Text;
}
struct ShopGood;

class ButtonBuyItem : public engine::ComponentOf<ButtonBuyItem> {
public:
    static constexpr float kNoteSeconds = 1.0f;

    std::string_view typeName() const override { return "ButtonBuyItem"; }
    static void RegisterOperations(engine::Operations<ButtonBuyItem>& ops);
    void onStart() override;

    void ButtonClick();
    void ReturnValueTotal();

    int codeItem = 2;
    engine::Text* textCost = nullptr;
    engine::Text* textNote = nullptr;  // the row's total line
    engine::Text* textCoin = nullptr;  // the page's coin total
    engine::Color colorNotCoin{1, 0.25f, 0.2f, 1};
    engine::Color originColorNote{1, 1, 1, 1};

private:
    void BuyStock(const ShopGood& good, int price);
    void BuyMysteryBox(int price);
    void Pay(int price);
    void ShowRefusal(const char* table);
};
