#pragma once
// An in-run item button (head start or score booster) in Modules.containButtonBuy;
// the main page makes one per owned kind at the start of a run.
#include <string>

#include "core/ItemButtonCode.h"
#include "platform/scene/Component.h"

class ButtonItemBuy : public engine::ComponentOf<ButtonItemBuy>, public ItemButtonCode {
public:
    std::string_view typeName() const override { return "ButtonItemBuy"; }
    std::string_view ButtonCode() const override { return codeItem; }

    std::string codeItem;  // "headStart" or "scoreBooster"
};
