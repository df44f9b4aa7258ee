#pragma once
// The reward for a race won: a milestone reached pays itself and every earlier
// one not yet paid; wins stop counting at Modules::maxTotalWin.
#include <vector>

#include "multiplayer/RaceTuning.h"

struct WinReward {
    bool counted = false;  // totalWin grew (and the result is saved)
    int totalWin = 0;      // after this win
    int bonusWin = 0;      // milestones paid, after this win
    int coins = 0;         // paid now; 0 when nothing is owed
    int milestoneWins = 0; // the milestone shown in the title when coins > 0
};

WinReward WinLadder(int totalWin, int bonusWin, int maxWins, const std::vector<WinMilestone>& ladder);
