/*
 * Runs tweens on a world's objects and checks the values they reach, when their callbacks fire and
 * how they end. Each tween is started through the TweenSystem and moves on when the world
 * advances, so a test starts it, advances by a chosen time and reads the transform. The last part
 * checks the easing curves and motion helpers directly, without a world.
 */
#include <gtest/gtest.h>

#include "platform/anim/TweenSystem.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {

class Tweens : public ::testing::Test {
protected:
    World world;
    TweenSystem& tweens = world.addSystem<TweenSystem>();
    SceneObject& o = world.createObject("o");
};

TEST_F(Tweens, ScaleToReachesTargetAfterDelayAndCallsBackOnce) {
    int done = 0;
    tweens.scaleTo(o, {2, 2, 2}, 0.5f, {.delay = 0.25f, .onComplete = [&] { ++done; }});
    world.advance(0.2);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 1.0f);  // still waiting
    // Total 0.5 s, less the 0.25 s delay, leaves half of the 0.5 s tween done: the scale is
    // halfway from 1 to 2.
    world.advance(0.3);
    EXPECT_NEAR(o.transform().localScale().x, 1.5f, 0.05f);
    world.advance(0.5);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 2.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Tweens, PunchScaleSwingsAndComesHome) {
    o.transform().setLocalScale({1, 1, 1});
    tweens.punchScale(o, {0.5f, 0.5f, 0.5f}, 0.6f);
    float highest = 0, lowest = 9;
    // 40 frames are about 0.67 s, so the 0.6 s punch has ended when the loop does and the final
    // scale can be compared exactly.
    for (int i = 0; i < 40; ++i) {
        world.advanceFrame(1.0 / 60);
        highest = std::max(highest, o.transform().localScale().x);
        lowest = std::min(lowest, o.transform().localScale().x);
    }
    EXPECT_GT(highest, 1.25f);
    // The swing must also pass below the starting scale, not merely grow and shrink back.
    EXPECT_LT(lowest, 0.95f);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 1.0f);
}

TEST_F(Tweens, MoveRotateAndEasedValue) {
    tweens.moveTo(o, {0, 4, 0}, 1.0f, {.ease = Ease::OutQuad});
    tweens.rotateTo(o, Quat::euler(0, 90, 0), 1.0f);
    float v = 0;
    tweens.value(0, 10, 1.0f, [&](float x) { v = x; }, {.ease = Ease::InQuad});
    world.advance(0.5);
    EXPECT_NEAR(o.transform().localPosition().y, 3.0f, 0.15f);  // OutQuad is 0.75 at half time
    EXPECT_NEAR(v, 2.5f, 0.3f);                                 // InQuad is 0.25
    // Brings the total to 1.1 s, past the end of the 1 s tweens, so the targets are met and not
    // just approached.
    world.advance(0.6);
    EXPECT_NEAR(o.transform().localPosition().y, 4.0f, 1e-5f);
    EXPECT_NEAR(angleBetween(o.transform().localRotation(), Quat::euler(0, 90, 0)), 0.0f, 0.1f);
}

TEST_F(Tweens, UnscaledTweenRunsAtTimeScaleZeroAndScaledOneWaits) {
    world.time().setTimeScale(0);
    SceneObject& other = world.createObject("other");
    tweens.scaleTo(o, {3, 3, 3}, 0.5f, {.unscaled = true});
    tweens.scaleTo(other, {3, 3, 3}, 0.5f);
    // Twice the tween's length in unscaled time. The scaled tween on the other object has not
    // moved at all by then.
    world.advance(1.0);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 3.0f);
    EXPECT_FLOAT_EQ(other.transform().localScale().x, 1.0f);
}

TEST_F(Tweens, CancelAndDestroyEndQuietly) {
    int done = 0;
    auto id = tweens.scaleTo(o, {2, 2, 2}, 1.0f, {.onComplete = [&] { ++done; }});
    SceneObject& doomed = world.createObject("doomed");
    tweens.moveTo(doomed, {5, 0, 0}, 1.0f, {.onComplete = [&] { ++done; }});
    world.advance(0.3);
    // Two ways to end early, a cancel by id and the destruction of the target. Neither calls
    // onComplete, and both tweens leave the count.
    tweens.cancel(id);
    doomed.destroy();
    world.advance(1.0);
    EXPECT_FALSE(tweens.isRunning(id));
    EXPECT_EQ(done, 0);
    // Cancelling leaves the scale where it had got to instead of jumping to the target.
    EXPECT_LT(o.transform().localScale().x, 2.0f);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Tweens, CallbackMayChainTheNextTween) {
    // A ping-pong, as a decorative punch does it.
    int legs = 0;
    // Captures itself by reference in order to pass itself on, so it has to outlive every tween in
    // the chain.
    std::function<void()> leg = [&] {
        ++legs;
        // Odd legs go back to 1 and even ones to 2. The first tween reaches 2, the callbacks then
        // send it to 1, 2 and 1, and the fourth call starts nothing, so the scale rests at 1 after
        // about 0.4 s.
        if (legs < 4) tweens.scaleTo(o, legs % 2 ? Vec3{1, 1, 1} : Vec3{2, 2, 2}, 0.1f, {.onComplete = leg});
    };
    tweens.scaleTo(o, {2, 2, 2}, 0.1f, {.onComplete = leg});
    world.advance(1.0);
    EXPECT_EQ(legs, 4);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 1.0f);
}

struct EaseCase { Ease ease; float half; };
class EaseCurves : public ::testing::TestWithParam<EaseCase> {};
TEST_P(EaseCurves, EndsFixedAndMidpointAsDesigned) {
    // Whatever the curve does in between, it must start at 0 and end at 1, or a tween would jump
    // at its ends.
    EXPECT_NEAR(applyEase(GetParam().ease, 0), 0.0f, 1e-6f);
    EXPECT_NEAR(applyEase(GetParam().ease, 1), 1.0f, 1e-6f);
    EXPECT_NEAR(applyEase(GetParam().ease, 0.5f), GetParam().half, 1e-3f);
}
// OutBack is already above 1 at half time because it overshoots the target before settling on it.
INSTANTIATE_TEST_SUITE_P(All, EaseCurves,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InQuad, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                                           EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                                           EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InOutSine, 0.5f},
                                           EaseCase{Ease::OutBack, 1.0876975f}));

TEST(MotionHelpers, SmoothDampSettlesWithoutOvershootAndMoveTowardsStops) {
    // v is the velocity that smoothDamp carries from one call to the next, so it has to live
    // outside the loop.
    float v = 0, x = 0;
    for (int i = 0; i < 120; ++i) {
        x = smoothDamp(x, 10, v, 0.25f, 1.0f / 60);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 0.01f);
    // The step of 5 is longer than the distance of 1, so the result is the target itself and not a
    // point beyond it.
    EXPECT_EQ(moveTowards(Vec3{0, 0, 0}, Vec3{0, 0, 1}, 5.0f), (Vec3{0, 0, 1}));
    EXPECT_NEAR(moveTowards(Vec3{0, 0, 0}, Vec3{0, 0, 10}, 2.5f).z, 2.5f, 1e-6f);
}

}  // namespace
