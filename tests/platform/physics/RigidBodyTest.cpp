// Body settings and how game moves combine with the simulation.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

class Bodies : public PhysicsFixture {
protected:
    SceneObject& ball = bodyWithChildBox("ball", {0, 10, 0}, {1, 1, 1}, true);
    RigidBody& rb = *ball.getComponent<RigidBody>();
};

TEST_F(Bodies, FallsUnderGravityAndStopsWithoutIt) {
    frames(60);  // 50 steps: about g t^2 / 2 = 4.9
    EXPECT_NEAR(ball.transform().position().y, 10.0f - 4.9f, 0.15f);
    rb.setUseGravity(false);
    rb.setVelocity({});
    float y = ball.transform().position().y;
    frames(60);
    EXPECT_NEAR(ball.transform().position().y, y, 1e-4f);
}

// A character moved sideways by game code every frame while falling keeps
// falling at the simulated pace: the game's move is added to the simulation's.
TEST_F(Bodies, GameMovesAddToTheFallWithOrWithoutInterpolation) {
    for (bool interpolate : {false, true}) {
        ball.transform().setPosition({0, 10, 0});
        rb.setVelocity({});
        rb.setInterpolate(interpolate);
        frames(1);
        for (int f = 0; f < 60; ++f) {
            ball.transform().translate({0.05f, 0, 0});
            frames(1);
        }
        EXPECT_NEAR(ball.transform().position().x, 3.0f, 0.01f) << interpolate;
        EXPECT_NEAR(rb.velocity().y, -9.81f, 0.3f) << interpolate;  // one second of free fall
        EXPECT_LT(ball.transform().position().y, 10.0f - 4.5f) << interpolate;
    }
}

TEST_F(Bodies, InterpolationShowsPosesBetweenSteps) {
    rb.setUseGravity(false);
    rb.setInterpolate(true);
    rb.setVelocity({0, -6, 0});
    frames(3);
    std::vector<float> ys;
    for (int f = 0; f < 12; ++f) {
        world.advanceFrame(1.0 / 120);  // more frames than steps
        ys.push_back(ball.transform().position().y);
    }
    // Every frame moves on, although only every other frame has a step.
    for (size_t i = 1; i < ys.size(); ++i) EXPECT_LT(ys[i], ys[i - 1] - 0.01f) << i;
}

TEST_F(Bodies, FrozenAxesHoldAgainstPushesAndVelocity) {
    rb.setUseGravity(false);
    frames(1);
    rb.setVelocity({1, 0, 5});  // z is frozen
    rb.setAngularVelocity({3, 3, 3});
    frames(60);
    EXPECT_NEAR(ball.transform().position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(ball.transform().position().x, 1.0f, 0.05f);
    EXPECT_NEAR(angleBetween(ball.transform().rotation(), Quat{}), 0.0f, 0.01f);
}

TEST_F(Bodies, KinematicIgnoresGravityAndReportsItsOwnVelocityInAMovingFrame) {
    rb.setKinematic(true);
    for (int f = 0; f < 50; ++f) {
        physics.moveFrame({0, 0, -3.0f});
        ball.transform().translate({0.02f, 0, 0});
        world.advanceFrame(0.02);
    }
    EXPECT_NEAR(ball.transform().position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 0.01f);
    EXPECT_NEAR(rb.velocity().z, 0.0f, 0.01f);
    rb.setKinematic(false);  // let go: starts at rest, then falls
    world.advanceFrame(0.02);
    EXPECT_NEAR(rb.velocity().x, 0.0f, 1e-4f);
    EXPECT_LT(rb.velocity().y, 0.0f);
}

}  // namespace
}  // namespace physics_test
