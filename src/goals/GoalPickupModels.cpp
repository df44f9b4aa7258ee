/*
 * Looks up pickup templates in the Modules lists, letters by exact text and missions by position,
 * and returns null when the list has no such entry.
 */
#include "goals/GoalPickupModels.h"

#include "core/Modules.h"

const engine::SceneObject* GoalPickupModels::ChallengeModel(std::string_view letter) const {
    for (const ListChallengeClass& entry : Modules::listChallenge)
        if (entry.value == letter) return Modules::Resolve(entry.model);
    return nullptr;
}

const engine::SceneObject* GoalPickupModels::MissionModel(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= Modules::listMissions.size()) return nullptr;
    return Modules::Resolve(Modules::listMissions[static_cast<size_t>(index)].model);
}
