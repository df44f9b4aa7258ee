#pragma once
// An in-run item button (head start or score booster) in Modules.containButtonBuy;
// the main page makes one per owned kind at the start of a run. A press uses
// one item from the stock: the head start flies the hero on a hoverbike, the
// score booster raises the multiplier. When the stock runs out the button
// closes, and the button above it drops into its place.
#include <string>

#include "core/GameTypes.h"
#include "core/ItemButtonCode.h"
#include "platform/scene/Component.h"

class HeroPickups;

class ButtonItemBuy : public engine::ComponentOf<ButtonItemBuy>, public ItemButtonCode {
public:
    std::string_view typeName() const override { return "ButtonItemBuy"; }
    static void RegisterOperations(engine::Operations<ButtonItemBuy>& ops);
    std::string_view ButtonCode() const override { return codeItem; }

    void ClickButton();
    // Called by the end of the closing animation: every other kind's button
    // above this one falls into the place this one frees.
    void AddForeDown();

    std::string codeItem;  // "headStart" or "scoreBooster"

private:
    void UseFromStock(int& stock, void (*save)(), TypeItems item, HeroPickups& pickups);
};
