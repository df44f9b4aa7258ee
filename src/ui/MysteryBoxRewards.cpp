/*
 * Picks a reward by walking a table of rising upper bounds, so its rows must stay in ascending
 * order.
 */
#include "ui/MysteryBoxRewards.h"

namespace {
const MysteryBoxReward kRewards[] = {
    {40, "coins", ""}, {60, "keys", ""}, {75, "hoverboards", "x"}, {90, "headStarts", "x"}, {100, "scoreBoosters", "x"},
};
}  // namespace

std::span<const MysteryBoxReward> MysteryBoxRewards() { return kRewards; }

// A draw of 60 passes 40 and 60, stops at 75 and gives index 2.
int MysteryBoxRewardIndex(int draw) {
    int index = 0;
    while (index + 1 < static_cast<int>(std::size(kRewards)) && draw >= kRewards[index].drawBelow) ++index;
    return index;
}
