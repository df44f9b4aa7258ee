#pragma once
// On each of the mystery box's reward models: which name and description rows
// of the text tables it has, and the range its amount is drawn from.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

class ItemBonusInformation : public engine::ComponentOf<ItemBonusInformation> {
public:
    std::string_view typeName() const override { return "ItemBonusInformation"; }

    int codeItem = 0;      // the reward kind (the page takes it from the model's place in its list)
    int indexInfo = 0;     // row of otherNameItemBonus and otherInfoItemBonus
    engine::Vec2 valueItem{};  // x the smallest amount, y the largest
};
