/*
 * Checks the autopilot's decisions without starting the game: each case describes the hero and the
 * obstacles, asks a new bot for one move and compares it with the expected one. Small builders
 * make the obstacles or change a copy of the hero's state, so they can be nested, as in
 * Fast(Up(...)). Distances are counted from the hero at z 0, so an obstacle with a negative start
 * and a positive end is already beside, under or over him. Three tables, for obstacles, pickups
 * and the tutorial, feed the same test body.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "automation/AutoPilot.h"

// Moves by name in failure messages.
inline void PrintTo(AutoPilot::Move m, std::ostream* os) {
    // Indexed by the enum's number, so the names must keep the order of Move's values, and a value
    // added there needs a name here or the read runs past the array. GoogleTest finds PrintTo
    // through the namespace of the printed type, which is why it stands outside the unnamed one.
    static const char* const kNames[] = {"None", "Left", "Right", "Up", "Down", "DoubleTap", "HeadStart"};
    *os << kNames[static_cast<int>(m)];
}

namespace {
using Move = AutoPilot::Move;
using Obstacle = AutoPilot::Obstacle;
using Situation = AutoPilot::Situation;

// An obstacle spanning one lane (-1, 0, 1) from z to z + length, between two heights.
Obstacle In(int lane, float z, float length, float bottom, float top) {
    // Lane centres are 5 units apart and an obstacle reaches 1.2 to each side: lane 1 covers x 3.8
    // to 6.2, lane 0 covers -1.2 to 1.2, so neighbours never overlap.
    return {z, z + length, lane * 5.0f - 1.2f, lane * 5.0f + 1.2f, bottom, top};
}

// The same obstacle running towards the hero at its own speed, as a moving train does.
Obstacle Closing(Obstacle o, float ownSpeed) {
    // Adds to the hero's speed. At 30 units/s a standing train 40 away is 1.3 s off, while one
    // coming at 27 closes at 57 and is there in 0.7 s, so the first is left alone and the second
    // dodged. In the same way a train at 45 coming at 40 arrives before a standing one at 30.
    o.ownSpeed = ownSpeed;
    return o;
}

Obstacle Ramp(int lane, float z) {
    Obstacle o = In(lane, z, 16, 0, 5);
    // The box is as high as a train's, so this flag is what marks it as something to run up. At 16
    // long, Ramp(0, 2) ends at 18, just where the train behind it begins.
    o.ramp = true;
    return o;
}

// The two differ in height: a hurdle tops out at 1.5 and is jumped, while a bar starts at 1.9 and
// is rolled under.
Obstacle Hurdle(int lane, float z) { return In(lane, z, 0.6f, 0.7f, 1.5f); }
Obstacle Bar(int lane, float z) { return In(lane, z, 0.6f, 1.9f, 3.3f); }
// The top at 5 is also the roof: a hero with heroY 5 stands on it, and the next wagon is then no
// obstacle.
Obstacle Train(int lane, float z) { return In(lane, z, 20, 0, 5); }

// A hero in `lane` on the ground at 30 units/s, changed by the case.
Situation At(int lane) {
    // Fields not set here keep the defaults of Situation, and the cases rely on them for the speed
    // and for having no pickup and no prompt.
    Situation s;
    s.lane = lane;
    return s;
}
// A negative rise means falling. Height and jumping are set apart because a hero can be in the air
// without a jump, as when he drops from a flight, or off the ground on a ramp or a roof.
Situation Up(Situation s, float y, bool jumping, float rise = 0) {
    s.heroY = y;
    s.jumping = jumping;
    s.heroRise = rise;
    return s;
}
Situation Fast(Situation s) {
    // At 58 a bar 8 units away is 0.14 s off instead of 0.27 s at 30, too little to leave the
    // lane, so the expected move is a roll.
    s.speed = 58;
    return s;
}
Situation Toward(Situation s, int pickupLane, float pickupZ = 0) {
    // The distance decides what counts as being in the way: with the pickup at 20, a hurdle at 30
    // can be jumped after it and the bot goes, while one at 12 comes first and the bot stays.
    s.pickupLane = pickupLane;
    s.pickupZ = pickupZ;
    return s;
}
Situation Guide(Situation s, int step) {
    // The Tutorial table gives the steps: 0 left, 1 right, 2 up, 3 down, 4 double tap, 5 head
    // start. A near obstacle goes before the prompt.
    s.guideStep = step;
    return s;
}

struct DecideCase {
    const char* what;
    Situation now;
    // In no particular order, and not only what lies in front: several cases list trains or ramps
    // that begin behind the hero.
    std::vector<Obstacle> ahead;
    Move expected;
};
class AutoPilotDecides : public ::testing::TestWithParam<DecideCase> {};

TEST_P(AutoPilotDecides, TheMoveAPlayerWouldMake) {
    // A new bot for each case, so nothing it may remember from one decision reaches the next and
    // the cases can run in any order.
    AutoPilot bot;
    const DecideCase& c = GetParam();
    EXPECT_EQ(bot.Decide(c.now, c.ahead), c.expected) << c.what;
}

// From z -1 to 39, so both trains are already beside a hero in the middle lane. With the two in
// place a sideways move is ruled out, and the case is left with jumping, rolling or waiting.
const Obstacle kTrainLeft = In(-1, -1, 40, 0, 5), kTrainRight = In(1, -1, 40, 0, 5);
// Its x range of -9 to 9 goes beyond the outer lanes' edges at 6.2, and its underside at 8.5 is
// far above a running hero. Only one who comes down from above, as from height 17, meets its roof
// at 9.5.
const Obstacle kCeiling{-5, 35, -9, 9, 8.5f, 9.5f};  // a tunnel over all three lanes
// Many cases come in pairs that differ in one value and so fix a limit between them. With both
// sides blocked, a low barrier at 10 is still waited for and one at 5 is jumped; from the air, a
// bar at 15 is waited for and one at 8 starts the roll. When a threshold in the bot changes, look
// at both halves of a pair.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, AutoPilotDecides,
    ::testing::Values(
        DecideCase{"open track", At(0), {}, Move::None},
        DecideCase{"still far away", At(0), {In(0, 40, 2, 0, 1)}, Move::None},
        DecideCase{"plans a free lane early", At(0), {In(0, 20, 2, 0, 1)}, Move::Left},
        DecideCase{"standing train still far away", At(0), {Train(0, 40)}, Move::None},
        DecideCase{"moving train at that distance is near", At(0), {Closing(Train(0, 40), 27)}, Move::Left},
        DecideCase{"moving train makes its lane the less free", At(0),
                   {In(0, 10, 40, 0, 5), Train(-1, 30), Closing(Train(1, 45), 40)}, Move::Left},
        DecideCase{"bar to roll under, not jump", At(0), {In(0, 10, 1, 1.9f, 3.3f), kTrainLeft, kTrainRight}, Move::Down},
        DecideCase{"already rolling under it", [] { Situation s = At(0); s.rolling = true; return s; }(),
                   {Bar(0, 5), kTrainLeft, kTrainRight}, Move::None},
        DecideCase{"other lanes only", At(0), {In(1, 5, 2, 0, 5), In(-1, 5, 2, 0, 5)}, Move::None},
        DecideCase{"low barrier, not yet near enough to jump", At(0), {In(0, 10, 1, 0, 1.5f), kTrainLeft, kTrainRight},
                   Move::None},
        DecideCase{"low barrier, sides blocked", At(0), {In(0, 5, 1, 0, 1.5f), kTrainLeft, kTrainRight}, Move::Up},
        DecideCase{"high bar, sides blocked", At(0), {In(0, 10, 1, 2.0f, 4), kTrainLeft, kTrainRight}, Move::Down},
        DecideCase{"train, left free", At(0), {Train(0, 10), kTrainRight}, Move::Left},
        DecideCase{"train, right freer", At(0), {In(0, 10, 40, 0, 5), In(-1, 20, 40, 0, 5)}, Move::Right},
        DecideCase{"edge lane dodges inwards", At(-1), {In(-1, 8, 40, 0, 5)}, Move::Right},
        DecideCase{"beside a train, jump instead", At(1), {In(1, 5, 1, 0, 1.5f), In(0, -1, 30, 0, 5)}, Move::Up},
        DecideCase{"train ahead, a bar beside it is the way out", At(0), {Train(0, 20), Bar(1, 20), Train(-1, 15)},
                   Move::Right},
        DecideCase{"too late to leave the lane: roll under the bar", Fast(At(0)), {Bar(0, 8), Train(1, 30)}, Move::Down},
        DecideCase{"a hurdle in the way in: stay and jump yours", At(0), {Hurdle(0, 5), Hurdle(-1, 3), Hurdle(1, 3)},
                   Move::Up},
        DecideCase{"tunnel ceiling is no obstacle", At(0), {kCeiling}, Move::None},
        DecideCase{"dropping from a flight onto a tunnel's roof: no roll into it", Up(At(0), 17, false, -15), {kCeiling},
                   Move::None},
        DecideCase{"trains in every lane, ramp in its lane: runs up", At(0),
                   {Ramp(0, 2), In(0, 18, 20, 0, 5), Train(-1, 20), Train(1, 20)}, Move::None},
        DecideCase{"trains in every lane, ramp beside: takes it", At(-1),
                   {Ramp(0, 8), In(0, 24, 20, 0, 5), Train(-1, 24), Train(1, 24)}, Move::Right},
        DecideCase{"top of the ramp below the roof: jumps onto it", Up(At(0), 3.7f, false),
                   {Ramp(0, -13), In(0, 3, 20, 0, 5), kTrainLeft, kTrainRight}, Move::Up},
        DecideCase{"on the roof: the next wagon is no obstacle", Up(At(0), 5, false),
                   {In(0, -15, 20, 0, 5), In(0, 6, 20, 0, 5), kTrainLeft, kTrainRight}, Move::None},
        DecideCase{"over a hurdle it has jumped: nothing to do", Up(At(0), 4.5f, true),
                   {Hurdle(0, 2), kTrainLeft, kTrainRight}, Move::None},
        DecideCase{"landing just before a hurdle: jumps a little earlier", Up(At(0), 0.5f, false, -15),
                   {Hurdle(0, 8), kTrainLeft, kTrainRight}, Move::Up},
        DecideCase{"falling onto the next hurdle: jumps again", Up(At(0), 2.5f, false, -15),
                   {Hurdle(0, 6), kTrainLeft, kTrainRight}, Move::Up},
        DecideCase{"still rising: a second swipe up would be lost", Up(At(0), 2, true),
                   {Hurdle(0, 5), kTrainLeft, kTrainRight}, Move::None},
        DecideCase{"mid-jump, no lane change onto a landing in front of a rock", Up(At(0), 2.5f, true),
                   {Hurdle(0, 10), In(1, 22, 2.2f, 0, 1.6f), kTrainLeft}, Move::Down},
        DecideCase{"the jump comes down onto the next rock: drops to jump it from the ground", Up(At(0), 5, true),
                   {In(0, 12, 2.2f, 0, 1.6f), Train(-1, 2), Train(1, 2)}, Move::Down},
        DecideCase{"a high jump comes down onto a rock: the drop starts while it is still far", Fast(Up(At(0), 3.9f, true, -16)),
                   {In(0, 28, 2.2f, 0, 1.6f), kTrainLeft, kTrainRight}, Move::Down},
        DecideCase{"mid-jump above a train's roof: no late swerve in front of a bar beside it", Up(At(-1), 5.8f, true, -17),
                   {Train(-1, 12), Bar(0, 20), Train(1, 10)}, Move::None},
        DecideCase{"mid-jump, a lane clear to the landing and after is taken", Up(At(0), 2.5f, true),
                   {Train(0, 12), kTrainLeft}, Move::Right},
        DecideCase{"from the air a roll waits for the bar", Up(At(0), 4, false, -10), {Bar(0, 15), kTrainLeft, kTrainRight},
                   Move::None},
        DecideCase{"... and starts when it is near", Up(At(0), 4, false, -10), {Bar(0, 8), kTrainLeft, kTrainRight},
                   Move::Down}));

// A bonus road, a balloon or a goal's pickup ahead draws the bot into its lane, one clear lane at a time.
INSTANTIATE_TEST_SUITE_P(
    Pickups, AutoPilotDecides,
    ::testing::Values(
        DecideCase{"a bonus road two lanes over: one step towards it", Toward(At(-1), 1), {}, Move::Right},
        DecideCase{"already in its lane", Toward(At(1), 1), {}, Move::None},
        DecideCase{"the lane towards it is blocked: stays", Toward(At(0), -1), {Train(-1, 10)}, Move::None},
        DecideCase{"an obstacle near in its own lane comes first", Toward(At(0), 1), {Bar(0, 8), Train(1, 10), kTrainLeft},
                   Move::Down},
        DecideCase{"a hurdle past the pickup is jumped on the way: goes", Toward(At(0), 1, 20), {Hurdle(1, 30)}, Move::Right},
        DecideCase{"a hurdle before the pickup: stays", Toward(At(0), 1, 20), {Hurdle(1, 12)}, Move::None},
        DecideCase{"a hurdle just past a near pickup: no time to change lanes and jump", Toward(At(0), 1, 8), {Hurdle(1, 14)},
                   Move::None},
        DecideCase{"a train soon after the pickup: stays", Toward(At(0), 1, 10), {Train(1, 25)}, Move::None},
        DecideCase{"in the pickup's lane: jumps what lies past it rather than leave", Toward(At(1), 1, 8), {Hurdle(1, 14)},
                   Move::None},
        DecideCase{"... but leaves for a train past it", Toward(At(1), 1, 8), {Train(1, 20)}, Move::Left}));

// On the tutorial run the bot makes the gesture the prompt asks for once the way is clear.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, AutoPilotDecides,
    ::testing::Values(DecideCase{"swipe left", Guide(At(0), 0), {}, Move::Left},
                      DecideCase{"swipe left from the left lane: first back in", Guide(At(-1), 0), {}, Move::Right},
                      DecideCase{"swipe left into a wall: waits", Guide(At(0), 0), {Train(-1, 10)}, Move::None},
                      DecideCase{"swipe right", Guide(At(-1), 1), {}, Move::Right},
                      DecideCase{"swipe up", Guide(At(0), 2), {}, Move::Up},
                      DecideCase{"swipe down", Guide(At(0), 3), {}, Move::Down},
                      DecideCase{"double tap for the hoverboard", Guide(At(0), 4), {}, Move::DoubleTap},
                      DecideCase{"the head start button", Guide(At(0), 5), {}, Move::HeadStart},
                      DecideCase{"an obstacle first", Guide(At(0), 2), {Hurdle(0, 5), kTrainLeft, kTrainRight}, Move::Up},
                      DecideCase{"a bar first, then the prompt", Guide(At(0), 4), {Bar(0, 10)}, Move::Left}));
}  // namespace
