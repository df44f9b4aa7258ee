/*
 * Feeds AutoPilot hand-built obstacle lists and compares the single move it decides on with the
 * one expected. Each case gives the hero's lane and the obstacles ahead, with the hero at z 0 and
 * a speed of 30 for every row. No world or hero is needed, since Decide gets all it works on as
 * arguments.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hero/AutoPilot.h"

namespace {
using Move = AutoPilot::Move;
using Obstacle = AutoPilot::Obstacle;

// An obstacle spanning one lane (-1, 0, 1) from z to z + length, between two heights.
Obstacle In(int lane, float z, float length, float bottom, float top) {
    // Lanes are 5 units apart and an obstacle is 2.4 wide, so lane 1 covers x from 3.8 to 6.2.
    return {z, z + length, lane * 5.0f - 1.2f, lane * 5.0f + 1.2f, bottom, top};
}

// The same obstacle running towards the hero at its own speed, as a moving train does.
Obstacle Closing(Obstacle o, float ownSpeed) {
    // The obstacle is passed by value, so the one handed in keeps its own speed.
    o.ownSpeed = ownSpeed;
    return o;
}

struct DecideCase {
    const char* what;
    int lane;
    std::vector<Obstacle> ahead;
    Move expected;
};
class AutoPilotDecides : public ::testing::TestWithParam<DecideCase> {};

TEST_P(AutoPilotDecides, TheMoveAPlayerWouldMake) {
    // A new pilot for each case, so no earlier decision can influence this one.
    AutoPilot bot;
    const DecideCase& c = GetParam();
    EXPECT_EQ(bot.Decide(c.lane, 30.0f, c.ahead), c.expected) << c.what;
}

// These start one unit behind the hero and reach 39 units ahead, so they stand right beside it and
// block a sidestep at once.
const Obstacle kTrainLeft = In(-1, -1, 40, 0, 5), kTrainRight = In(1, -1, 40, 0, 5);
// Nearness is a matter of time rather than distance. A standing train 40 units away is 1.33 s off
// at speed 30, but one coming at 27 closes at 57 and is there in 0.7 s. In the row with three
// trains, the left one at 30 units takes 1 s while the right one at 45 units closes at 70 and
// takes 0.64 s, so left is the freer side.
INSTANTIATE_TEST_SUITE_P(
    AutoPilot, AutoPilotDecides,
    ::testing::Values(DecideCase{"open track", 0, {}, Move::None},
                      DecideCase{"still far away", 0, {In(0, 40, 2, 0, 1)}, Move::None},
                      DecideCase{"plans a free lane early", 0, {In(0, 20, 2, 0, 1)}, Move::Left},
                      DecideCase{"standing train still far away", 0, {In(0, 40, 20, 0, 5)}, Move::None},
                      DecideCase{"moving train at that distance is near", 0, {Closing(In(0, 40, 20, 0, 5), 27)}, Move::Left},
                      DecideCase{"moving train makes its lane the less free", 0,
                                 {In(0, 10, 40, 0, 5), In(-1, 30, 20, 0, 5), Closing(In(1, 45, 20, 0, 5), 40)}, Move::Left},
                      DecideCase{"bar to roll under, not jump", 0, {In(0, 10, 1, 1.9f, 3.3f), kTrainLeft, kTrainRight}, Move::Down},
                      DecideCase{"other lanes only", 0, {In(1, 5, 2, 0, 5), In(-1, 5, 2, 0, 5)}, Move::None},
                      DecideCase{"low barrier, sides blocked", 0, {In(0, 10, 1, 0, 1.5f), kTrainLeft, kTrainRight}, Move::Up},
                      DecideCase{"high bar, sides blocked", 0, {In(0, 10, 1, 2.0f, 4), kTrainLeft, kTrainRight}, Move::Down},
                      DecideCase{"train, left free", 0, {In(0, 10, 40, 0, 5), kTrainRight}, Move::Left},
                      DecideCase{"train, right freer", 0, {In(0, 10, 40, 0, 5), In(-1, 20, 40, 0, 5)}, Move::Right},
                      DecideCase{"edge lane dodges inwards", -1, {In(-1, 8, 40, 0, 5)}, Move::Right},
                      DecideCase{"beside a train, jump instead", 1, {In(1, 10, 1, 0, 1.5f), In(0, -1, 30, 0, 5)}, Move::Up}));
}  // namespace
