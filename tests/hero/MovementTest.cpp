// Lane changes and the queue, jumps and hovers, the power jump's ceiling test,
// rolls, and the playable area, on the real hero template.
#include <algorithm>

#include "HeroFixture.h"
#include "core/PanelShowUseItem.h"
#include "platform/core/AllocationCounter.h"
#include "platform/core/ServiceSlot.h"
#include "platform/physics/RigidBody.h"

namespace {
using Movement = HeroFixture;

TEST_F(Movement, LaneChangeTakesAQuarterSecond) {
    hero->MoveRight(true);
    Frames(14);
    EXPECT_FALSE(hero->doneMoveLeftRight);
    Frames(2);
    EXPECT_TRUE(hero->doneMoveLeftRight);
    EXPECT_FLOAT_EQ(Position().x, 5.0f);
    EXPECT_EQ(hero->numberLaneOld, 1);
}

// The second swipe comes 0.05 s into the change, so it is stored in addMoreMove, where 1 stands
// for a move to the left. Right and then left ends in lane 0 with the queue empty.
TEST_F(Movement, ASwipeDuringALaneChangeIsQueuedAndRunsWhenItEnds) {
    hero->MoveRight(true);
    Frames(3);
    hero->MoveLeft(true);
    EXPECT_EQ(hero->addMoreMove, 1);
    Frames(30);
    EXPECT_EQ(hero->numberLaneOld, 0);
    EXPECT_EQ(hero->addMoreMove, 0);
}

// The state is set by hand: the hero is in the leftmost lane, -1, with another left move queued.
// AutoControlLast must neither drop the queued move nor start it.
TEST_F(Movement, AQueuedOutwardMoveFromAnOuterLaneWaits) {
    hero->numberLaneOld = -1;
    hero->addMoreMove = 1;
    hero->AutoControlLast();
    EXPECT_EQ(hero->addMoreMove, 1);
    EXPECT_TRUE(hero->doneMoveLeftRight);
}

// Lane -2 exists only as a target beyond the outer lane. The fields are then put back by hand to
// the state of a hero at rest in lane -1, so the same swipe can be tried again with the tutorial
// on, where it must start nothing.
TEST_F(Movement, FromAnOuterLaneTheHeroRunsTowardTheSideUnlessInTheTutorial) {
    hero->MoveLeft(true);
    Frames(20);
    hero->MoveLeft(true);
    EXPECT_EQ(hero->numberLaneNew, -2);
    hero->numberLaneNew = -1;
    hero->mesStartMove = false;
    hero->doneMoveLeftRight = true;
    Modules::gameGuide = "YES";
    hero->MoveLeft(true);
    EXPECT_TRUE(hero->doneMoveLeftRight);
}

struct AreaCase {
    engine::Vec3 at;
    bool ends;
};
class PlayableArea : public HeroFixture, public ::testing::WithParamInterface<AreaCase> {};

// The side bounds are inclusive: x = 10 plays on and 10.01 ends the run, and the same holds on the
// left. One frame is enough for the check to run.
TEST_P(PlayableArea, EndsTheRunOutsideItsBounds) {
    heroObject->transform().setPosition(GetParam().at);
    Frames(1);
    EXPECT_EQ(Modules::statusGame == StatusGame::over, GetParam().ends);
}
INSTANTIATE_TEST_SUITE_P(Bounds, PlayableArea,
                         ::testing::Values(AreaCase{{-10, 0, 0}, false}, AreaCase{{-10.01f, 0, 0}, true},
                                           AreaCase{{10, 0, 0}, false}, AreaCase{{10.01f, 0, 0}, true},
                                           AreaCase{{0, -50.5f, 0}, true}));

struct JumpCase {
    const char* name;
    bool* flag;
    float top;
    float hoverSeconds;  // at least this long at the top
};
class JumpHeights : public HeroFixture, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpHeights, ReachTheirTopAndHover) {
    const JumpCase& c = GetParam();
    if (c.flag) *c.flag = true;
    hero->MoveUp(true);
    // Only the trampoline row passes this test, so it alone gets a direct JumpHero call on top of
    // the swipe that every row makes.
    if (std::string(c.name) != "normal" && std::string(c.name) != "power") hero->JumpHero();
    float top = 0;
    int framesAtTop = 0;
    // Stops at the first falling frame, so framesAtTop counts the hover and not the way down. The
    // limit of 400 frames, 6.7 s, keeps a jump that never falls from hanging the test.
    for (int i = 0; i < 400 && !hero->checkFalling; ++i) {
        Frames(1);
        top = std::max(top, Position().y);
        framesAtTop += Position().y >= hero->maxHeightJump - 1e-3f;
    }
    EXPECT_NEAR(top, c.top, 0.02f);
    // The small allowance absorbs float rounding when the hover is exactly as long as asked. For
    // the normal jump's 0.2 s the two checks accept 12 to about 18 frames.
    EXPECT_GE(framesAtTop / 60.0f + 1e-3f, c.hoverSeconds);
    EXPECT_LE(framesAtTop / 60.0f, c.hoverSeconds + 0.1f);
    Frames(240);
    EXPECT_NEAR(Position().y, 0.0f, 0.05f);
    EXPECT_FALSE(hero->checkFalling);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
}
INSTANTIATE_TEST_SUITE_P(PowerUps, JumpHeights,
                         ::testing::Values(JumpCase{"normal", nullptr, 5.0f, 0.2f},
                                           JumpCase{"power", &Modules::usePower, 7.0f, 0.5f},
                                           JumpCase{"trampoline", &Modules::useJumper, 20.0f, 2.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Movement, AJetpackHoldsTheTopWhileItsTimerShows) {
    engine::SceneObject& bars = world.createObject("containMesItems");
    auto& bar = bars.createChild("Bar").addComponent<PanelShowUseItem>();
    bar.codeItemNow = TypeItems::jetpack;
    bar.totalTime = 1'000'000;  // a bar that outlasts the test
    Modules::containMesItems = bars.handle();
    Modules::useRocket = true;
    hero->JumpHero();
    // Ten seconds of flight, far longer than the climb, so the height can only be held by the bar.
    Frames(600);
    EXPECT_NEAR(Position().y, hero->jumpRocketHeight, 0.01f);
    EXPECT_FALSE(hero->checkFalling);
    Modules::containMesItems = {};
}

struct CeilingCase {
    float underside;
    float expectedTop;
};
class PowerJumpCeiling : public HeroFixture, public ::testing::WithParamInterface<CeilingCase> {};

TEST_P(PowerJumpCeiling, ALowCeilingMakesItANormalJump) {
    // The box is 1 thick, so its centre sits half a unit above the underside being tested.
    Box("Ceiling", {0, GetParam().underside + 0.5f, 0}, {30, 1, 20});
    Frames(2);
    Modules::usePower = true;
    hero->MoveUp(true);
    // Read straight after the swipe with no frame in between: the height is settled when the jump
    // starts, not when the hero meets the ceiling.
    EXPECT_NEAR(hero->maxHeightJump, GetParam().expectedTop, 0.01f);
}
// Power values need the underside above y + 7 + 3.6.
INSTANTIATE_TEST_SUITE_P(Heights, PowerJumpCeiling,
                         ::testing::Values(CeilingCase{9.0f, 5.0f}, CeilingCase{10.5f, 5.0f}, CeilingCase{10.7f, 7.0f}));

// The height halves from 3 to 1.5 and the centre drops from 1.5 to 0.75, which keeps the bottom of
// a unit box at the hero's feet. Changing one without the other would lift the collider or sink it
// into the ground.
TEST_F(Movement, ARollSquashesTheColliderUntilItsClipEnds) {
    engine::Transform& collider = hero->myCollider->transform();
    hero->MoveDown(true);
    EXPECT_TRUE(hero->isDown);
    EXPECT_FLOAT_EQ(collider.localScale().y, 1.5f);
    EXPECT_FLOAT_EQ(collider.localPosition().y, 0.75f);
    // The roll clip lasts 2.4 s of clip time at speed 3: 0.8 s.
    Frames(46);
    // 46 frames are 0.77 s, just before the clip's end, and the four that follow make 0.83 s, just
    // after it.
    EXPECT_TRUE(hero->isDown);
    Frames(4);
    EXPECT_FALSE(hero->isDown);
    EXPECT_FLOAT_EQ(collider.localScale().y, 3.0f);
    EXPECT_FLOAT_EQ(collider.localPosition().y, 1.5f);
}

TEST_F(Movement, ARollInTheAirEndsTheAscentWithAFastDrop) {
    hero->MoveUp(true);
    Frames(8);
    hero->MoveDown(true);
    EXPECT_FALSE(hero->mesStartJump);
    EXPECT_TRUE(hero->doneJumpHero);
    auto* body = heroObject->getComponent<engine::RigidBody>();
    // No frame runs between the roll and this check, so gravity has not yet added to the speed the
    // roll set.
    EXPECT_NEAR(body->velocity().y, -20 * Modules::speedGame * hero->numSpeedAct, 1e-3f);
}

// Step 0 waits for a left swipe, so the right one moves the hero without counting. The 30 frames
// between swipes let each lane change finish, or the next swipe would be queued instead.
TEST_F(Movement, TutorialStepsAdvanceOnlyInOrder) {
    Modules::gameGuide = "YES";
    Modules::stepGuide = 0;
    hero->MoveRight(true);
    EXPECT_EQ(Modules::stepGuide, 0);
    EXPECT_FALSE(hero->doneMoveLeftRight);  // the hero still moves
    Frames(30);
    hero->MoveLeft(true);
    EXPECT_EQ(Modules::stepGuide, 1);
    Frames(30);
    hero->MoveDown(true);
    EXPECT_EQ(Modules::stepGuide, 1);
}

TEST_F(Movement, RunningOffAnEdgeFalls) {
    engine::SceneObject* ground = world.find("Ground");
    ASSERT_NE(ground, nullptr);
    // Its far end (z = 200) passes the hero; with nothing below, gravity takes
    // the hero out of the world and that ends the run.
    Approach(*ground, 60, 60 * 3 + 30);
    // 210 frames at 60 units a second move the strip 210 units, so its end is 10 past the hero.
    // The fall has only just begun and the run must still be on.
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    Frames(150);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_LT(Position().y, -50.0f);
}
}  // namespace

namespace {
// A round goes right and comes back left, so it ends in the lane it began in and can be repeated
// without leaving the track.
TEST_F(Movement, RunningSwipingAndJumpingAllocatesNothingPerFrame) {
    auto round = [this] {
        hero->MoveRight(true);
        Frames(30);
        hero->MoveUp(true);
        Frames(90);
        hero->MoveDown(true);
        Frames(30);
        hero->MoveLeft(true);
        Frames(50);
    };
    // The first plays of the clips and the first contacts size their buffers, and
    // the chaser's scheduled step back (at 5 s) is an event, not frame work.
    round();
    // Two rounds are 400 frames, or 6.7 s, which takes the warm-up past the chaser's step at 5 s.
    round();
    // Only the hero's frame work is measured: the page and its repeating HUD effects stop.
    pageObject->setActive(false);
    page->cancelInvoke();
    uint64_t before = engine::allocationCount();
    for (int i = 0; i < 3; ++i) round();
    EXPECT_EQ(engine::allocationCount() - before, 0u);
    // A run that had ended would do little work and could pass the count for the wrong reason.
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}
}  // namespace
