#pragma once
// One upgrade row of the shop: the cost of the next level on its button and
// the level reached as a bar. Each level costs twice the one before, up to a cap.
#include "platform/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UpgradesController : public engine::ComponentOf<UpgradesController> {
public:
    std::string_view typeName() const override { return "UpgradesController"; }
    static void RegisterOperations(engine::Operations<UpgradesController>& ops);
    void onStart() override;

    void LoadDataNow();
    // Coins the level after `level` costs: 250 x 2^(level + 1), at most maxCost.
    int CostOfNextLevel(int level) const;

    int codeItem = 0;
    engine::Image* progressBox = nullptr;  // filled to level / maxLevelItem
    engine::Text* textCost = nullptr;
    engine::Text* textNote = nullptr;
    float maxCost = 256000.0f;
};
