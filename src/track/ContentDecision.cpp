/*
 * Holds the gates and draws that pickups and obstacles consult before appearing. Callers test the
 * state first and draw the percentage afterwards; a lost draw may pass the place to another object
 * through ShowInstead.
 */
#include "track/ContentDecision.h"

#include "core/Modules.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "track/BarrierController.h"
#include "track/ItemInformation.h"

namespace content_decision {

bool IsTutorialRun() { return Modules::gameGuide == "YES"; }

bool FlyingHigh() { return Modules::useRocket || Modules::useCable; }

bool StateAllows(float frontZ) {
    switch (Modules::statusGame) {
        case StatusGame::play: return true;
        case StatusGame::bonusEffect:
            // A bonus effect without useBonus falls through to the distance test of the standing
            // states.
            if (Modules::useBonus) return true;
            [[fallthrough]];
        case StatusGame::menu:
        case StatusGame::start:
        case StatusGame::flyScene: return frontZ > Modules::rangeTakeOff;
        default: return false;
    }
}

void ShowInstead(engine::SceneObject& other) {
    other.setActive(true);
    if (auto* barrier = other.getComponent<BarrierController>()) {
        barrier->CallStart();
    } else if (auto* item = other.getComponent<ItemInformation>()) {
        item->CallStart();
    } else {
        // A plain group has no decision of its own, so its direct children are shown and those
        // that are pickups decide for themselves.
        for (size_t i = 0; i < other.childCount(); ++i) {
            engine::SceneObject& child = *other.child(i);
            child.setActive(true);
            if (auto* childItem = child.getComponent<ItemInformation>()) childItem->CallStart();
        }
    }
}

int DrawPercent() { return engine::Random::global().range(0, 100); }

}  // namespace content_decision
