#pragma once
// A hoverboard template: its code, price, shop note and sale badge, and the
// clip the hero plays when calling it up (none: the board appears at once).
#include <string>

#include "platform/scene/Component.h"

class SkisController : public engine::ComponentOf<SkisController> {
public:
    std::string_view typeName() const override { return "SkisController"; }
    std::string idSkis = "001";
    float costSkis = 10000;
    int noteSkis = 0;
    std::string iconSale;
    std::string aniCallSkis;
};
