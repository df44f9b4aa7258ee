#pragma once
// The mystery box's five rewards, in the order of the page's reward models:
// coins, keys, hoverboards, head starts and score boosters. A whole draw of
// 0 to 99 picks one (40, 20, 15, 15 and 10 in a hundred).
#include <span>

struct MysteryBoxReward {
    int drawBelow;       // the draws below this (and not below the previous reward's) pick it
    const char* name;    // as scripts see it
    const char* suffix;  // after the amount in the title
};

std::span<const MysteryBoxReward> MysteryBoxRewards();
// The index of the reward a draw picks; a draw outside 0..99 is clamped into it.
int MysteryBoxRewardIndex(int draw);
