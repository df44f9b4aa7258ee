// Contacts that must hold steady, and contacts that must end cleanly.
#include <algorithm>
#include <map>
#include <set>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Counts enters and exits per piece and keeps the set of pieces touched now.
class GroundWatch : public ComponentOf<GroundWatch> {
public:
    // Keyed by name, so the three pieces need distinct names, and an entry stays valid while its
    // piece is hidden.
    std::set<std::string> touching;
    std::map<std::string, int> enters, exits;
    std::string_view typeName() const override { return "GroundWatch"; }
    void onCollisionEnter(const Collision& c) override {
        touching.insert(c.object().name());
        ++enters[c.object().name()];
        if (getenv("TRACE")) printf("%lld enter %s sep=%f n=%zu\n", (long long)world().time().fixedStepCount(), c.object().name().c_str(), c.contacts.empty()?0.f:c.contacts.back().separation, c.contacts.size());
    }
    void onCollisionExit(const Collision& c) override {
        touching.erase(c.object().name());
        ++exits[c.object().name()];
        if (getenv("TRACE")) printf("%lld exit %s\n", (long long)world().time().fixedStepCount(), c.object().name().c_str());
    }
};

// The parameter says whether the physics frame travels with the ground (true) or only the
// colliders move (false).
class RestingOnMovingGround : public PhysicsFixture, public ::testing::WithParamInterface<bool> {};

// Three 4-unit pieces pass under a resting box and are recycled to the front
// (hidden, moved, shown), as the track does, for 10 s at 0.4 units per frame.
TEST_P(RestingOnMovingGround, NoChatterAtSeams) {
    bool movingFrame = GetParam();
    // Start near the distance at which the frame re-centres itself, so that happens mid-run.
    if (movingFrame) physics.moveFrame({0, 0, -1950.0f});
    SceneObject& body = world.createObject("body");
    body.transform().setPosition({0, 0.5f, 0});
    auto& rb = body.addComponent<RigidBody>();
    rb.setConstraints(RigidBody::FreezeRotation);
    body.addComponent<BoxCollider>();
    auto& watch = body.addComponent<GroundWatch>();
    std::vector<SceneObject*> pieces;
    // Centres at -2, 2 and 6 with a length of 4 cover z from -4 to 8 without a gap. The tops lie
    // at y = 0, just under the body.
    for (int i = 0; i < 3; ++i)
        pieces.push_back(&box("piece" + std::to_string(i), {0, -0.5f, -2.0f + 4.0f * i}, {6, 1, 4}));

    frames(30);  // settle
    ASSERT_FALSE(watch.touching.empty());
    int passes = 0;
    float lowest = 1e9f, highest = -1e9f;
    const float d = 0.4f;
    for (int f = 0; f < 600; ++f) {
        for (SceneObject* p : pieces) p->transform().translate({0, 0, -d});
        if (movingFrame) physics.moveFrame({0, 0, -d});
        // Past -6 a piece ends at about -4, well behind the body. Three pieces of 4 units make 12,
        // so the move puts it directly behind the last one and the ground stays unbroken.
        for (SceneObject* p : pieces)
            if (p->transform().position().z < -6.0f) {
                p->setActive(false);
                p->transform().translate({0, 0, 12.0f});
                p->setActive(true);
                ++passes;
            }
        world.advanceFrame(1.0 / 60);
        // Checked every frame: at a seam the next piece must be entered no later than the frame in
        // which the old one is left.
        ASSERT_FALSE(watch.touching.empty()) << "lost the ground at frame " << f;
        float y = body.transform().position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    // 600 frames of 0.4 are 240 units, one pass per 4 units, so about 60; the low bound only
    // proves that recycling took place.
    EXPECT_GT(passes, 15);
    // Each piece is met once per pass: no end/start flicker in between.
    for (SceneObject* p : pieces) {
        // With 60 passes each piece may enter at most 22 times: its 20 passes and a margin of 2.
        // Flicker at the seams would go well beyond that.
        EXPECT_LE(watch.enters[p->name()], passes / 3 + 2) << p->name();
        EXPECT_LE(watch.exits[p->name()], watch.enters[p->name()]) << p->name();
    }
    EXPECT_GT(lowest, 0.45f);
    EXPECT_LT(highest, 0.52f);
    // The ground slides by underneath without carrying the body along.
    EXPECT_NEAR(body.transform().position().z, 0.0f, 0.05f);
    // Without re-centring the origin would end at -1950 - 600 x 0.4 = -2190.
    if (movingFrame) { EXPECT_GT(physics.frameOrigin().z, -200.0f); }  // it did re-centre
}

INSTANTIATE_TEST_SUITE_P(Frames, RestingOnMovingGround, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("MovingFrame") : std::string("MovedColliders"); });

class EndedContacts : public PhysicsFixture {
protected:
    // The hero reaches z = 0.5 and the coin starts at z = 0, so they overlap from the start and
    // the first steps report the contact. The logs are references taken from these objects, so
    // hero and coin must be declared before them.
    SceneObject& hero = bodyWithChildBox("hero", {0, 1, 0}, {1, 2, 1});
    SceneObject& coin = box("coin", {0, 1, 0.5f}, {1, 1, 1}, true);
    ContactLog& heroLog = *hero.getComponent<ContactLog>();
    ContactLog& coinLog = coin.addComponent<ContactLog>();
};

TEST_F(EndedContacts, DeactivatedTriggerEndsOnceAndEntersAgainWhenBack) {
    frames(2);
    ASSERT_EQ(heroLog.count("tenter:coin"), 1);
    // Cleared so that any later entry would come from the hiding itself; the hidden coin must hear
    // nothing.
    coinLog.calls.clear();
    coin.setActive(false);
    EXPECT_EQ(heroLog.count("texit:coin"), 1);  // at once, while the coin still exists
    frames(10);
    EXPECT_EQ(heroLog.count("texit:coin"), 1);
    EXPECT_EQ(heroLog.count("tenter:coin"), 1);
    EXPECT_TRUE(coinLog.calls.empty());
    // The pair itself must be gone too, not merely reported as ended.
    EXPECT_EQ(physics.contactCount(), 0u);
    coin.setActive(true);
    frames(2);
    EXPECT_EQ(heroLog.count("tenter:coin"), 2);
}

TEST_F(EndedContacts, DestroyedTriggerEndsOnce) {
    frames(2);
    coin.destroy();
    frames(5);
    // Comparing the whole list also rules out extra calls and a wrong order. Only the hero's log
    // is read, as the coin's goes with the coin.
    EXPECT_EQ(heroLog.calls, (std::vector<std::string>{"tenter:coin", "texit:coin"}));
    EXPECT_EQ(physics.contactCount(), 0u);
}

TEST_F(EndedContacts, HidingTheTriggerFromItsOwnEnterHookIsSafe) {
    struct HideOnTouch : ComponentOf<HideOnTouch> {
        std::string_view typeName() const override { return "HideOnTouch"; }
        // Ends the contact while its enter is still being delivered, so the exit comes from inside
        // the hook. The contact must not be entered again in the frames that follow.
        void onTriggerEnter(Collider& other) override { other.object().setActive(false); }
    };
    hero.addComponent<HideOnTouch>();
    frames(3);
    EXPECT_EQ(heroLog.count("tenter:coin"), 1);
    EXPECT_EQ(heroLog.count("texit:coin"), 1);
    EXPECT_TRUE(coinLog.calls.empty());  // the coin was hidden before its own turn came
}

TEST_F(EndedContacts, DestroyedBodyLeavesNoContacts) {
    frames(2);
    hero.destroy();
    frames(3);
    // The other object is named "collider" because the box sits on a child of the hero, not on the
    // hero itself.
    EXPECT_EQ(coinLog.calls, (std::vector<std::string>{"tenter:collider", "texit:collider"}));
    EXPECT_EQ(physics.contactCount(), 0u);
}

class Sleeping : public PhysicsFixture {};

TEST_F(Sleeping, SleepingBodyHangsUntilWoken) {
    // The last argument turns gravity on, so only sleep keeps the ball in the air.
    SceneObject& o = bodyWithChildBox("ball", {0, 5, 0}, {1, 1, 1}, true);
    auto& rb = *o.getComponent<RigidBody>();
    frames(1);
    rb.sleep();
    frames(60);
    EXPECT_TRUE(rb.isSleeping());
    // The tolerance covers the small drop during the one frame before sleep().
    EXPECT_NEAR(o.transform().position().y, 5.0f, 0.05f);
    rb.wakeUp();
    frames(30);
    EXPECT_LT(o.transform().position().y, 4.0f);
}

TEST_F(Sleeping, KeepsItsGroundContactAndWakesWhenTheGroundGoes) {
    SceneObject& ground = box("ground", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& o = bodyWithChildBox("crate", {0, 0.5f, 0}, {1, 1, 1}, true);
    auto& rb = *o.getComponent<RigidBody>();
    auto& log = *o.getComponent<ContactLog>();
    frames(30);
    ASSERT_EQ(log.count("enter:ground"), 1);
    rb.sleep();
    frames(120);
    // Two seconds asleep must not count as leaving the ground.
    EXPECT_EQ(log.count("exit:ground"), 0);
    // Hiding the ground ends the contact within the call and wakes the crate; left asleep, it
    // would hang over nothing.
    ground.setActive(false);
    EXPECT_EQ(log.count("exit:ground"), 1);
    EXPECT_FALSE(rb.isSleeping());
    frames(30);
    EXPECT_LT(o.transform().position().y, 0.0f);
}

TEST_F(Sleeping, VelocityChangeWakesAndMoves) {
    SceneObject& o = bodyWithChildBox("ball", {0, 0, 0}, {1, 1, 1});
    auto& rb = *o.getComponent<RigidBody>();
    frames(1);
    rb.sleep();
    // This body has no gravity, so it keeps exactly the speed given here, and the change must wake
    // it without a call to wakeUp().
    rb.addVelocityChange({0, -3, 0});
    frames(60);  // 50 steps of 0.02 s: 3 units
    EXPECT_FALSE(rb.isSleeping());
    // One step covers 0.06 units, so the tolerance forgives a single step more or less.
    EXPECT_NEAR(o.transform().position().y, -3.0f, 0.1f);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// Rolling squashes the collider object to half height (bottom kept) and back;
// the ground contact must survive each change of shape.
TEST_F(EndedContacts, SquashingTheColliderKeepsTheGroundContact) {
    box("ground", {0, -0.5f, 0}, {10, 1, 10});
    // Placed at x = 4, the runner stands on the ground, which reaches to x = 5, but clear of the
    // fixture's hero and coin at x = 0.
    SceneObject& runner = bodyWithChildBox("runner", {4, 0.5f, 0}, {1, 1, 1}, true);
    SceneObject& col = *runner.child(0);
    col.transform().setLocalPosition({0, 0, 0});
    frames(30);
    auto& log = *runner.getComponent<ContactLog>();
    ASSERT_EQ(log.count("enter:ground"), 1);
    for (int i = 0; i < 6; ++i) {
        bool down = i % 2 == 0;
        // Scaling works about the centre: at half height the box spans -0.25 to 0.25, and moving
        // it down by 0.25 puts the bottom back at -0.5. Both changes are made before the next
        // frame, so no step sees the box lifted off the ground.
        col.transform().setLocalScale({1, down ? 0.5f : 1.0f, 1});
        col.transform().setLocalPosition({0, down ? -0.25f : 0.0f, 0});
        frames(20);
    }
    // After three squashes and three returns the first enter must still be the only one.
    EXPECT_EQ(log.count("enter:ground"), 1);
    EXPECT_EQ(log.count("exit:ground"), 0);
    EXPECT_NEAR(runner.transform().position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace physics_test
