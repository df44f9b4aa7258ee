/*
 * Works out what one more win earns purely from the numbers passed in; saving the result is left
 * to the caller.
 */
#include "multiplayer/WinLadder.h"

WinReward WinLadder(int totalWin, int bonusWin, int maxWins, const std::vector<WinMilestone>& ladder) {
    WinReward r{false, totalWin, bonusWin, 0, 0};
    if (totalWin >= maxWins) return r;
    r.counted = true;
    r.totalWin = totalWin + 1;
    // Counting stops at the first unmet milestone, so the ladder must ascend by wins.
    int reached = 0;
    while (reached < static_cast<int>(ladder.size()) && r.totalWin >= ladder[static_cast<size_t>(reached)].wins) ++reached;
    if (bonusWin >= reached) return r;
    // With bonusWin 1 and reached 3, entries 1 and 2 pay.
    for (int i = bonusWin < 0 ? 0 : bonusWin; i < reached; ++i) r.coins += ladder[static_cast<size_t>(i)].coins;
    r.bonusWin = reached;
    r.milestoneWins = ladder[static_cast<size_t>(reached - 1)].wins;
    return r;
}
