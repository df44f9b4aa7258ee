/*
 * Moves a World's clock by hand and checks delayed calls by name, fixed-step counts and coroutine
 * routines against it. Counter registers its methods under names, so the scheduler can reach them
 * from a string, and counts how often Tick ran. Runner logs a word after each wait, which shows
 * how far its coroutine has got. No real time passes: what has fired depends on how far the test
 * advanced its own World and on the time scale.
 */
#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "platform/time/Routine.h"

using namespace engine;

namespace {
class Counter : public ComponentOf<Counter> {
public:
    int ticks = 0;
    std::vector<double> at;
    std::string_view typeName() const override { return "Counter"; }
    void Tick() {
        ++ticks;
        at.push_back(world().time().time());
    }
    void StopSelf() { cancelInvoke("Tick"); }
    // The strings given here are the ones the tests pass to invoke, isInvoking and cancelInvoke,
    // so renaming one means changing both sides.
    static void RegisterOperations(Operations<Counter>& ops) {
        ops.add("Tick", &Counter::Tick);
        ops.add("StopSelf", &Counter::StopSelf);
    }
};

class SchedulerFixture : public ::testing::Test {
protected:
    // Must stay declared before counter, whose initialiser creates an object in it. The counter is
    // held by reference, so it must not be used once its object is destroyed.
    World world;
    Counter& counter = world.createObject("c").addComponent<Counter>();
};
}  // namespace

TEST_F(SchedulerFixture, InvokeFiresOnceAfterDelay) {
    counter.invoke("Tick", 0.5f);
    EXPECT_TRUE(counter.isInvoking("Tick"));
    world.advance(0.49);
    EXPECT_EQ(counter.ticks, 0);
    // The clock stood just short of 0.5 and now passes it by more than a frame, so the result does
    // not hang on how a part of a frame is rounded.
    world.advance(0.05);
    EXPECT_EQ(counter.ticks, 1);
    EXPECT_FALSE(counter.isInvoking("Tick"));
}

// A new call does not replace a pending one of the same name, even when both are due at the same
// moment, as the last two are.
TEST_F(SchedulerFixture, SeveralPendingCallsOfOneNameAllFire) {
    counter.invoke("Tick", 0.1f);
    counter.invoke("Tick", 0.2f);
    counter.invoke("Tick", 0.2f);
    world.advance(0.3);
    EXPECT_EQ(counter.ticks, 3);
}

TEST_F(SchedulerFixture, RepeatingCallsKeepTheirIntervalUntilCancelled) {
    counter.invokeRepeating("Tick", 0.0f, 0.5f);
    // The extra 0.01 keeps rounding in the summed frame times from deciding whether the call due
    // at 2.0 still counts.
    world.advance(2.01);
    EXPECT_EQ(counter.ticks, 5);  // 0, 0.5, 1.0, 1.5, 2.0
    counter.cancelInvoke("Tick");
    world.advance(1.0);
    EXPECT_EQ(counter.ticks, 5);
}

TEST_F(SchedulerFixture, ScaledCallsStopAtTimeScaleZeroUnscaledDoNot) {
    counter.invoke("Tick", 0.5f);
    world.time().setTimeScale(0);
    world.advance(2.0);
    EXPECT_EQ(counter.ticks, 0);
    // The scaled call is still pending here, so a total of one after the next advance shows that
    // the unscaled clock ran while the scaled one stood still.
    counter.invokeUnscaled("Tick", 0.5f);
    world.advance(0.6);
    EXPECT_EQ(counter.ticks, 1);
}

TEST_F(SchedulerFixture, CancelAllAndDestroyDropPendingCalls) {
    counter.invoke("Tick", 0.1f);
    counter.invoke("StopSelf", 0.1f);
    counter.cancelInvoke();
    EXPECT_FALSE(counter.isInvoking());
    world.advance(0.5);
    EXPECT_EQ(counter.ticks, 0);
    counter.invoke("Tick", 0.1f);
    counter.object().destroy();
    world.advance(0.5);  // must not touch the destroyed component
    // Nothing is left to compare, since counter now refers to a destroyed component. Getting here
    // without a crash is the result.
    SUCCEED();
}

// The default step is 0.02 seconds, so 3 seconds hold 150 steps. 0.03 seconds is one and a half
// steps and counts as 2.
TEST(FixedSteps, StepCountsAreExactIntegers) {
    World world;
    world.advance(3.0);
    EXPECT_EQ(world.time().fixedStepCount(), 150);
    EXPECT_EQ(world.time().stepsFor(3.0), 150);
    EXPECT_EQ(world.time().stepsFor(0.5), 25);
    EXPECT_EQ(world.time().stepsFor(0.03), 2);
    world.time().setFixedDeltaTime(0.1);
    // In floating point 0.3 / 0.1 comes out just under 3, so cutting off the fraction would give 2
    // steps.
    EXPECT_EQ(world.time().stepsFor(0.3), 3);
}

// Frames and unscaled time go on at scale zero: one second still makes 60 frames. The time is
// compared with a tolerance because it is a sum of many rounded parts.
TEST(FixedSteps, TimeScaleZeroRunsNoSteps) {
    World world;
    world.time().setTimeScale(0);
    world.advance(1.0);
    EXPECT_EQ(world.time().fixedStepCount(), 0);
    EXPECT_EQ(world.time().frameCount(), 60);
    EXPECT_NEAR(world.time().unscaledTime(), 1.0, 1e-6);
}

namespace {
class Runner : public ComponentOf<Runner> {
public:
    std::vector<std::string> log;
    bool flag = false;
    std::string_view typeName() const override { return "Runner"; }
    Routine Child() {
        log.push_back("child-start");
        co_await waitSeconds(0.5);
        log.push_back("child-end");
    }
    // A word is logged right after each wait, so the last entry names the wait the routine now
    // sits in. The condition reads flag through this when it is polled, which lets a test set it
    // from outside.
    Routine Main() {
        log.push_back("start");
        co_await nextFrame();
        log.push_back("frame");
        co_await waitSeconds(1.0);
        log.push_back("second");
        co_await waitUntil([this] { return flag; });
        log.push_back("flag");
        // Runs the child to its end before going on, so "child-end" comes before "after-child".
        co_await Child();
        log.push_back("after-child");
        co_await waitUnscaled(0.5);
        log.push_back("unscaled");
    }
};
}  // namespace

TEST(Routines, WaitsResumeInOrder) {
    World world;
    auto& r = world.createObject("r").addComponent<Runner>();
    world.advanceFrame(1.0 / 60);
    r.startRoutine(r.Main());
    EXPECT_EQ(r.log, (std::vector<std::string>{"start"})) << "runs synchronously to its first wait";
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(r.log.back(), "frame");
    // 0.9 seconds is too short for the one-second wait; the 0.2 that follow take it past the end.
    world.advance(0.9);
    EXPECT_EQ(r.log.back(), "frame");
    world.advance(0.2);
    EXPECT_EQ(r.log.back(), "second");
    world.advance(1.0);
    EXPECT_EQ(r.log.back(), "second");
    r.flag = true;
    world.advanceFrame(1.0 / 60);
    // One frame is enough to see the flag, log it and run into the child up to the child's own
    // first wait.
    EXPECT_EQ(r.log.back(), "child-start");
    world.advance(0.6);
    EXPECT_EQ(r.log[r.log.size() - 2], "child-end");
    EXPECT_EQ(r.log.back(), "after-child");
    // With scaled time stopped, only a wait on the unscaled clock can still finish.
    world.time().setTimeScale(0);
    world.advance(0.6);
    EXPECT_EQ(r.log.back(), "unscaled");
    EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST(Routines, StoppedWhenOwnerDisabledOrDestroyed) {
    World world;
    auto& r = world.createObject("r").addComponent<Runner>();
    world.advanceFrame(1.0 / 60);
    r.startRoutine(r.Main());
    // Disabling ends the routine at once, without a frame in between. Enabling again does not
    // revive it: after the second start the count is 1, not 2.
    r.setEnabled(false);
    EXPECT_EQ(world.routines().runningCount(), 0u);
    r.setEnabled(true);
    r.startRoutine(r.Main());
    EXPECT_EQ(world.routines().runningCount(), 1u);
    r.object().destroy();
    world.advance(3.0);
    EXPECT_EQ(world.routines().runningCount(), 0u);
}
