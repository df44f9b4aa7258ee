/*
 * Fills a shop row from the upgrade that codeItem selects, at start and whenever the LoadDataNow
 * operation is called. The saved level, read through the upgrade's pointer, drives both the price
 * text and the bar, so a call after the level changes brings the two into step.
 */
#include "ui/UpgradesController.h"

#include <algorithm>
#include <cmath>

#include "core/Modules.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ShopGoods.h"

namespace {
constexpr double kFirstLevelCost = 250;
}  // namespace

void UpgradesController::RegisterOperations(engine::Operations<UpgradesController>& ops) {
    ops.add("LoadDataNow", &UpgradesController::LoadDataNow);
}

void UpgradesController::onStart() {
    LoadDataNow();
    if (textNote) textNote->object().setActive(false);
}

int UpgradesController::CostOfNextLevel(int level) const {
    // A damaged saved level can be anything: past the cap the price stays at the cap.
    double cost = kFirstLevelCost * std::exp2(std::clamp(level, 0, 30) + 1);
    // Capped while still a double: level 9 gives 250 x 2^10 = 256000, just the default cap, but
    // level 30 gives about 5.4e11, which no int can hold.
    return static_cast<int>(std::min(cost, static_cast<double>(maxCost)));
}

void UpgradesController::LoadDataNow() {
    const ShopUpgrade* upgrade = FindShopUpgrade(codeItem);
    if (!upgrade) return;
    int level = *upgrade->level;
    if (textCost) textCost->setText(std::to_string(CostOfNextLevel(level)));
    // The check keeps a maximum of zero from becoming a divisor.
    if (progressBox && Modules::maxLevelItem > 0)
        progressBox->fillAmount = std::clamp(static_cast<float>(level) / Modules::maxLevelItem, 0.0f, 1.0f);
}
