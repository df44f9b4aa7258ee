// Particle timing runs headless exactly as with a window.
#include <gtest/gtest.h>

#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {
// Each test gets a fresh world and moves time itself, so the results do not depend on a real
// clock.
class Emitter : public ::testing::Test {
protected:
    ParticleEmitter& make(bool playOnEnable = true) {
        SceneObject& o = world.createObject("Effect");
        o.transform().setPosition({1, 2, 3});
        auto& e = o.addComponent<ParticleEmitter>();
        // Configured after it was added, as scene code does.
        e.playOnEnable = playOnEnable;
        // Particles live half as long as the 1 s cycle, so a test can see them all gone while the
        // emitter still plays.
        e.lifetime = 0.5f;
        e.duration = 1;
        e.gravity = {0, -10, 0};
        // Equal limits leave no range for the start speed, and with no spread the particles go
        // straight up. That makes positions predictable.
        e.startSpeedMin = e.startSpeedMax = 2;
        e.spreadDegrees = 0;
        return e;
    }
    World world;
};

TEST_F(Emitter, BurstLeavesAtOnceAndDiesWithinItsLifetime) {
    ParticleEmitter& e = make();
    // A burst is a time within the cycle and a particle count.
    e.bursts = {{0, 12}};
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(e.particleCount(), 12);
    EXPECT_TRUE(e.isPlaying());
    // The clock stands near 0.47 s here, just short of the 0.5 s lifetime. The next advance takes
    // it to about 0.57 s, and the last to about 1.07 s, past the end of the cycle.
    world.advance(0.45);
    EXPECT_EQ(e.particleCount(), 12);
    world.advance(0.1);
    EXPECT_EQ(e.particleCount(), 0);
    EXPECT_TRUE(e.isPlaying()) << "the cycle of 1 s is not over";
    world.advance(0.5);
    EXPECT_FALSE(e.isPlaying());
}

TEST_F(Emitter, ParticlesFlyUpAndFallBackUnderGravity) {
    ParticleEmitter& e = make();
    e.bursts = {{0, 1}};
    world.advanceFrame(1.0 / 60);
    world.advance(0.2);
    ASSERT_EQ(e.particleCount(), 1);
    const Particle& p = e.particles()[0];
    // Up at 2 m/s against 10 m/s^2: about 2*0.2 - 5*0.04 = 0.2 m higher after 0.2 s.
    EXPECT_NEAR(p.position.y, 2.2f, 0.05f);
    // At the top of the arc 2 - 10 * 0.2 = 0. The tolerance covers the extra first frame, which
    // makes the value about -0.17.
    EXPECT_NEAR(p.velocity.y, 0.0f, 0.2f);
    EXPECT_NEAR(p.position.x, 1.0f, 1e-4f);
}

TEST_F(Emitter, RateEmitsPerSecondUntilTheDurationEnds) {
    ParticleEmitter& e = make();
    e.rate = 30;
    // Outlives the test, so the particle count equals the number emitted: 30 * 0.5 = 15, then 30 *
    // 1 = 30.
    e.lifetime = 5;
    world.advance(0.5);
    EXPECT_NEAR(e.particleCount(), 15, 1);
    world.advance(1.0);
    EXPECT_NEAR(e.particleCount(), 30, 1) << "no more after the 1 s cycle";
    EXPECT_FALSE(e.isEmitting());
    EXPECT_TRUE(e.isPlaying()) << "its particles still live";
}

TEST_F(Emitter, LoopingBurstsRepeatEveryCycleAndStopLetsThemFinish) {
    ParticleEmitter& e = make();
    e.loop = true;
    e.duration = 0.5f;
    e.lifetime = 5;
    e.bursts = {{0, 4}, {0.25f, 1}};
    // Stops short of the next burst, due at 1.25 s.
    world.advance(1.2);  // bursts at 0, 0.25, 0.5, 0.75, 1.0
    EXPECT_EQ(e.particleCount(), 4 + 1 + 4 + 1 + 4);
    e.stop();
    world.advance(1.0);
    EXPECT_EQ(e.particleCount(), 14) << "stopping emits nothing more";
    EXPECT_TRUE(e.isPlaying());
    // The youngest particles were born at 1.0 s and live 5 s. The clock is now at 7.2 s, so none
    // are left to keep the emitter playing.
    world.advance(5);
    EXPECT_FALSE(e.isPlaying());
}

TEST_F(Emitter, WaitsForPlayAndRespectsThePool) {
    ParticleEmitter& e = make(false);
    e.bursts = {{0, 500}};
    e.maxParticles = 50;
    world.advance(0.1);
    EXPECT_FALSE(e.isPlaying());
    EXPECT_EQ(e.particleCount(), 0);
    e.play();
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(e.particleCount(), 50) << "bursts beyond the pool are cut";
    // Unlike stop(), deactivating drops the live particles at once, with no frame in between.
    e.object().setActive(false);
    EXPECT_FALSE(e.isPlaying());
    EXPECT_EQ(e.particleCount(), 0);
}

TEST_F(Emitter, SizeAndColourChangeOverLife) {
    ParticleEmitter& e = make();
    e.startSize = 1;
    e.endSize = 3;
    e.startColor = {1, 0, 0, 1};
    e.endColor = {0, 0, 1, 0};
    // The argument is the fraction of life passed, not seconds: 1 + (3 - 1) * 0.5 = 2.
    EXPECT_FLOAT_EQ(e.sizeAt(0.5f), 2);
    EXPECT_EQ(e.colorAt(1), (Color{0, 0, 1, 0}));
    EXPECT_EQ(e.colorAt(7), (Color{0, 0, 1, 0})) << "clamped past the end of life";
}

}  // namespace
