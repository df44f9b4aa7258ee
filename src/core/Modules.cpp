/*
 * Implements the helpers of the shared record that resolve handles, parse saved numbers, turn
 * seconds into time steps and work out how long an item lasts. Those that need a world also give
 * an answer when there is none.
 */
#include "core/Modules.h"

#include <cstdint>

#include "platform/scene/World.h"
#include "platform/time/Time.h"

engine::SceneObject* Modules::Resolve(engine::Handle h) {
    if (!h || !engine::World::hasCurrent()) return nullptr;
    return engine::World::current().resolve(h);
}

int Modules::IntParseFast(const std::string& value) {
    // Wraps like 32-bit arithmetic instead of overflowing: no validation by design,
    // every saved number is written by us as plain digits.
    uint32_t r = 0;
    // "42" goes through 4 to 42, and an empty string gives 0. A minus sign counts as -3, so "-5"
    // gives -25.
    for (char c : value) r = r * 10u + static_cast<uint32_t>(static_cast<int>(c) - '0');
    return static_cast<int32_t>(r);
}

int Modules::SecondsToTimePerFrame(int seconds) {
    static const engine::Time defaultTime;
    const engine::Time& time = engine::World::hasCurrent() ? engine::World::current().time() : defaultTime;
    return static_cast<int>(time.stepsFor(seconds));
}

engine::Vec2 Modules::GetTimeItemUse(TypeItems codeItem) {
    // These values serve each item without a case of its own below.
    engine::Vec2 range = timeUseSkis;
    int level = levelUpgradeSkis;
    switch (codeItem) {
        case TypeItems::sneaker: range = timeUsePower; level = levelUpgradePower; break;
        case TypeItems::magnet: range = timeUseMagnet; level = levelUpgradeMagnet; break;
        case TypeItems::jetpack: range = timeUseRocket; level = levelUpgradeRocket; break;
        case TypeItems::xpoint: range = timeUseXPoint; level = levelUpgradeXPoint; break;
        case TypeItems::hoverbike: range = timeUseCable; level = levelUpgradeCable; break;
        default: break;
    }
    // Both ends move by the same amount: a magnet at level 2 goes from {5, 10} to {11, 16}.
    float extra = timeAddPerLevel * static_cast<float>(level);
    return {range.x + extra, range.y + extra};
}
