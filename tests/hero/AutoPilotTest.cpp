#include <gtest/gtest.h>

#include <vector>

#include "hero/AutoPilot.h"

namespace {
using Move = AutoPilot::Move;
using Obstacle = AutoPilot::Obstacle;

// An obstacle spanning one lane (-1, 0, 1) from z to z + length, between two heights.
Obstacle In(int lane, float z, float length, float bottom, float top) {
    return {z, z + length, lane * 5.0f - 1.2f, lane * 5.0f + 1.2f, bottom, top};
}

// The same obstacle running towards the hero at its own speed, as a moving train does.
Obstacle Closing(Obstacle o, float ownSpeed) {
    o.ownSpeed = ownSpeed;
    return o;
}

Obstacle Ramp(int lane, float z) {
    Obstacle o = In(lane, z, 16, 0, 5);
    o.ramp = true;
    return o;
}

struct DecideCase {
    const char* what;
    int lane;
    std::vector<Obstacle> ahead;
    Move expected;
    float heroHeight = 0;
};
class AutoPilotDecides : public ::testing::TestWithParam<DecideCase> {};

TEST_P(AutoPilotDecides, TheMoveAPlayerWouldMake) {
    AutoPilot bot;
    const DecideCase& c = GetParam();
    EXPECT_EQ(bot.Decide(c.lane, 30.0f, c.ahead, c.heroHeight), c.expected) << c.what;
}

const Obstacle kTrainLeft = In(-1, -1, 40, 0, 5), kTrainRight = In(1, -1, 40, 0, 5);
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
                      DecideCase{"trains in every lane, ramp in its lane: runs up", 0,
                                 {Ramp(0, 2), In(0, 18, 20, 0, 5), In(-1, 20, 20, 0, 5), In(1, 20, 20, 0, 5)}, Move::None},
                      DecideCase{"trains in every lane, ramp beside: takes it", -1,
                                 {Ramp(0, 8), In(0, 24, 20, 0, 5), In(-1, 24, 20, 0, 5), In(1, 24, 20, 0, 5)}, Move::Right},
                      DecideCase{"top of the ramp below the roof: jumps onto it", 0,
                                 {Ramp(0, -13), In(0, 3, 20, 0, 5), kTrainLeft, kTrainRight}, Move::Up, 3.7f},
                      DecideCase{"on the roof: the next wagon is no obstacle", 0,
                                 {In(0, -15, 20, 0, 5), In(0, 6, 20, 0, 5), kTrainLeft, kTrainRight}, Move::None, 5.0f},
                      DecideCase{"beside a train, jump instead", 1, {In(1, 10, 1, 0, 1.5f), In(0, -1, 30, 0, 5)}, Move::Up}));
}  // namespace
