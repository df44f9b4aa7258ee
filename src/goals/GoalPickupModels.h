#pragma once
// Dresses the track's mission and challenge pickups with the models of
// Modules.listMissions and Modules.listChallenge. Installed as the track's
// PickupModels service.
#include "track/TrackServices.h"

class GoalPickupModels : public PickupModels {
public:
    const engine::SceneObject* ChallengeModel(std::string_view letter) const override;
    const engine::SceneObject* MissionModel(int index) const override;
};
