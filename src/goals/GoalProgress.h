#pragma once
// Counts what the hero collects for the accepted mission and challenge within
// a run, and pays each goal once, when it is complete, through the reward
// panel. Installed as the hero's RunGoals service.
#include <string>

#include "hero/RunGoals.h"

class GoalProgress : public RunGoals {
public:
    void CountMissionPickup() override;
    bool CountChallengeLetter(const std::string& letter, int index) override;

    // Rewards paid since start-up, for the automation's dump.
    int missionsPaid = 0;
    int challengesPaid = 0;
};
