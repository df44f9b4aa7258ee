#pragma once
// Where a power-up or hoverboard model sits on each character: for every
// character code, the bone it hangs from and its local placement there.
#include <string>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

struct SetupItemBody {
    std::string codeBody;
    std::string nameBoneAdd;
    engine::Vec3 localPoint{};
    engine::Vec3 localAngle{};  // Euler degrees
    engine::Vec3 localScale{1, 1, 1};
};

class ItemAddHero : public engine::ComponentOf<ItemAddHero> {
public:
    std::string_view typeName() const override { return "ItemAddHero"; }
    std::vector<SetupItemBody> setupItem;
};
