#pragma once
// The total line of one row of the shop's single-use goods: how many the
// player owns ("Total: 3"), or, for the mystery box, that it opens at once.
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Text;
}

class BuyItemController : public engine::ComponentOf<BuyItemController> {
public:
    std::string_view typeName() const override { return "BuyItemController"; }
    static void RegisterOperations(engine::Operations<BuyItemController>& ops);

    void LoadDataNow();
    // The row's normal line for a good, in the current language.
    static std::string TotalLine(int codeItem);

    int codeItem = 2;
    engine::Text* textTotal = nullptr;
};
