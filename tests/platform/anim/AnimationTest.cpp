/*
 * Steps a small World by hand to check that animation data turns into the right poses, events and
 * state changes. One half plays named clips directly through Animation, the other drives a dialog
 * through Animator states with triggers and conditions. Both fixtures add an AnimationSystem to
 * the world first and put an EventSink on the animated object, where clip events find their
 * operations by name. Time passes only through advance and advanceFrame, so a trigger shows its
 * effect after the next step and not at the call. The last test reads malformed data without any
 * world.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/data/ContentFile.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {

// Counts the named operations animation events call.
class EventSink : public ComponentOf<EventSink> {
public:
    std::vector<double> hits;  // scaled time of each call
    int closes = 0;
    std::string_view typeName() const override { return "EventSink"; }
    void Hit() { hits.push_back(world().time().time()); }
    // Switches off the very object whose animation is calling it, as a dialog does at the end of
    // its closing clip.
    void DeactiveBox() {
        ++closes;
        object().setActive(false);
    }
    // The strings must equal the "operation" values in the clip data, since that is how an event
    // finds its method.
    static void RegisterOperations(Operations<EventSink>& ops) {
        ops.add("Hit", &EventSink::Hit);
        ops.add("DeactiveBox", &EventSink::DeactiveBox);
    }
};

// Gives null when the text does not hold a usable clip.
std::shared_ptr<AnimationClip> clip(const char* text) {
    auto c = AnimationClip::fromContent(ContentFile(text, "test").root());
    return c ? std::make_shared<AnimationClip>(*c) : nullptr;
}

class ClipPlayer : public ::testing::Test {
protected:
    World world;
    AnimationSystem& anim = world.addSystem<AnimationSystem>();
    SceneObject& hero = world.createObject("hero");
    SceneObject& arm = world.createObject("arm", &hero);
    EventSink& sink = hero.addComponent<EventSink>();
    Animation& player = hero.addComponent<Animation>();
    // jump lifts the arm from y 0 to y 2 in one second and calls Hit halfway. run holds the arm at
    // x 1 and repeats every half second with a Hit in the middle of each round. The differing axes
    // let a test see which clip set the pose.
    void SetUp() override {
        player.addClip(clip(R"({"name": "jump", "length": 1.0,
            "tracks": [{"bone": "arm", "position": [[0, 0,0,0], [1, 0,2,0]]}],
            "events": [{"time": 0.5, "operation": "Hit"}]})"));
        player.addClip(clip(R"({"name": "run", "length": 0.5, "loop": true,
            "tracks": [{"bone": "arm", "position": [[0, 1,0,0], [0.5, 1,0,0]]}],
            "events": [{"time": 0.25, "operation": "Hit"}]})"));
    }
};

TEST_F(ClipPlayer, OnceClipMovesBonesFiresItsEventAndStops) {
    player.setSpeed("jump", 2.0f);
    ASSERT_TRUE(player.play("jump"));
    // At speed 2 this reaches clip time 0.5, halfway up, so y is 1.
    world.advance(0.25);
    EXPECT_NEAR(arm.transform().localPosition().y, 1.0f, 0.05f);
    EXPECT_TRUE(player.isPlaying("jump"));
    EXPECT_NEAR(player.normalizedTime("jump"), 0.5f, 0.05f);
    ASSERT_EQ(sink.hits.size(), 1u);  // at clip time 0.5 = 0.25 s at speed 2
    // An event is called on the frame that passes its time, so it may be up to one 60th of a
    // second late.
    EXPECT_NEAR(sink.hits[0], 0.25, 1.0 / 60 + 1e-6);
    world.advance(0.5);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_NEAR(arm.transform().localPosition().y, 2.0f, 1e-4f);  // holds the last pose
    EXPECT_EQ(sink.hits.size(), 1u);
}

TEST_F(ClipPlayer, LoopFiresEveryRoundAndCountsRounds) {
    player.play("run");
    world.advance(1.25);
    EXPECT_TRUE(player.isPlaying("run"));
    EXPECT_EQ(sink.hits.size(), 3u);  // at 0.25, 0.75, 1.25
    // Normalized time counts whole rounds and does not wrap: 1.25 / 0.5 = 2.5.
    EXPECT_NEAR(player.normalizedTime("run"), 2.5f, 0.05f);
}

TEST_F(ClipPlayer, MissingClipChangesNothingAndPlayWithoutRewindResumes) {
    player.play("jump");
    world.advance(0.3);
    EXPECT_FALSE(player.play("fly"));
    EXPECT_TRUE(player.isPlaying("jump"));
    player.play("run");
    // Without rewinding, jump goes on from where run interrupted it. No time passes in between, so
    // it still stands at 0.3 of its one second.
    player.play("jump", false);
    EXPECT_NEAR(player.normalizedTime("jump"), 0.3f, 0.02f);
}

TEST_F(ClipPlayer, CrossFadeBlendsFromTheOldPose) {
    player.play("jump");
    world.advance(1.0);  // arm at y 2
    player.crossFade("run", 0.2f);
    // One single step of 0.1 is exactly half of the 0.2 fade, which mixes (0,2,0) and (1,0,0) to
    // (0.5,1,0).
    world.advanceFrame(0.1);  // halfway: between (0,2,0) and (1,0,0)
    EXPECT_NEAR(arm.transform().localPosition().x, 0.5f, 0.05f);
    EXPECT_NEAR(arm.transform().localPosition().y, 1.0f, 0.05f);
    world.advance(0.2);
    EXPECT_NEAR(arm.transform().localPosition().x, 1.0f, 1e-4f);
}

// A state without a clip simply rests there. An empty "from" lets a transition start from whatever
// state is current, and an empty bone means the object itself. Open to Shown has neither trigger
// nor condition, so it is taken when the clip ends, while Shown to Closed waits for the reset
// flag.
const char* kDialog = R"({"default": "Closed",
  "clips": [{"name": "Open", "length": 0.5, "tracks": [{"bone": "", "scale": [[0, 0,0,0], [0.5, 1,1,1]]}]},
            {"name": "Close", "length": 0.3, "tracks": [{"bone": "", "scale": [[0, 1,1,1], [0.3, 0,0,0]]}],
             "events": [{"time": 0.3, "operation": "DeactiveBox"}]}],
  "states": [{"name": "Closed"}, {"name": "Open", "clip": "Open"}, {"name": "Shown"}, {"name": "Close", "clip": "Close"}],
  "transitions": [{"from": "", "to": "Open", "trigger": "TriOpen"},
                  {"from": "Open", "to": "Shown"},
                  {"from": "", "to": "Close", "trigger": "TriClose"},
                  {"from": "Shown", "to": "Closed", "conditions": [{"parameter": "reset", "op": "true"}]}]})";

class DialogAnimator : public ::testing::Test {
protected:
    World world;
    AnimationSystem& anim = world.addSystem<AnimationSystem>();
    SceneObject& box = world.createObject("box");
    EventSink& sink = box.addComponent<EventSink>();
    Animator& animator = box.addComponent<Animator>();
    void SetUp() override {
        auto c = AnimatorController::fromContent(ContentFile(kDialog, "test").root());
        // Must be fatal, as the next line dereferences the controller.
        ASSERT_TRUE(c.has_value());
        animator.setController(std::make_shared<AnimatorController>(*c));
    }
};

TEST_F(DialogAnimator, TriggersDriveOpenShownCloseAndTheEndEventDeactivates) {
    EXPECT_EQ(animator.currentStateName(), "Closed");
    animator.setTrigger("TriOpen");
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(animator.currentStateName(), "Open");
    EXPECT_FALSE(animator.isTriggerSet("TriOpen"));  // used up
    // Longer than the 0.5 s opening clip, so the state moves on by itself. The 0.35 below likewise
    // covers the 0.3 s closing clip and the event at its very end.
    world.advance(0.6);
    EXPECT_EQ(animator.currentStateName(), "Shown");  // at the clip's end
    EXPECT_NEAR(box.transform().localScale().x, 1.0f, 1e-4f);
    animator.setTrigger("TriClose");
    world.advance(0.35);
    EXPECT_EQ(sink.closes, 1);
    EXPECT_FALSE(box.activeSelf());
}

TEST_F(DialogAnimator, ShownAgainStartsFromTheDefaultState) {
    animator.play("Shown");
    // Switching the object off and on puts the animator back in its default state, so a dialog
    // that was left open does not reappear as Shown.
    box.setActive(false);
    box.setActive(true);
    EXPECT_EQ(animator.currentStateName(), "Closed");
    animator.setTrigger("TriOpen");
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(animator.currentStateName(), "Open");
    // One frame into the clip the scale is about (1/60) / 0.5 = 0.03, close to the first pose and
    // far from the full size it had in Shown.
    EXPECT_NEAR(box.transform().localScale().x, 0.0f, 0.05f);  // opens from its first pose
}

TEST_F(DialogAnimator, UnscaledAnimatorRunsWhileTheGameIsPaused) {
    animator.setUnscaledTime(true);
    world.time().setTimeScale(0);
    animator.setTrigger("TriOpen");
    world.advance(0.6);
    EXPECT_EQ(animator.currentStateName(), "Shown");
    // The scaled clock has not moved, so the dialog opened on unscaled time alone.
    EXPECT_DOUBLE_EQ(world.time().time(), 0.0);
}

TEST_F(DialogAnimator, ScaledAnimatorFreezesAtTimeScaleZero) {
    world.time().setTimeScale(0);
    animator.setTrigger("TriOpen");
    world.advance(0.6);
    // The trigger is still taken at time scale zero, because changing state needs a frame but no
    // elapsed time. Only the clip stays at its start.
    EXPECT_EQ(animator.currentStateName(), "Open");
    EXPECT_NEAR(animator.normalizedTime(), 0.0f, 1e-6f);
}

TEST_F(DialogAnimator, ConditionsPlayAndDisabling) {
    animator.play("Shown");
    animator.setBool("reset", true);
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(animator.currentStateName(), "Closed");
    EXPECT_FALSE(animator.play("Nowhere"));
    animator.setEnabled(false);
    // A trigger set while the animator is disabled is kept, not lost: one frame after enabling it
    // opens the dialog.
    animator.setTrigger("TriOpen");
    world.advance(0.2);
    EXPECT_EQ(animator.currentStateName(), "Closed");
    animator.setEnabled(true);
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(animator.currentStateName(), "Open");
}

TEST_F(DialogAnimator, ACopyFromATemplateAnimatesItsOwnObject) {
    // The copy is made from an inactive template and switched on by itself, so the two must share
    // no running state.
    box.setActive(false);
    SceneObject& copy = world.instantiate(box);
    copy.setActive(true);
    auto* copied = copy.getComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->currentStateName(), "Closed");
    copied->setTrigger("TriOpen");
    world.advance(0.6);
    EXPECT_EQ(copied->currentStateName(), "Shown");
    // Reading the copy's own transform shows that its tracks move the copy and not the box it came
    // from.
    EXPECT_NEAR(copy.transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(animator.currentStateName(), "Closed") << "the template is left alone";
}

TEST(AnimationData, BadClipEntriesAreSkipped) {
    // The negative length falls back to 1. A position key needs a time and three coordinates, so
    // the three-number entry and the string are dropped and one key remains. The event goes
    // because it names no operation.
    auto c = AnimationClip::fromContent(ContentFile(R"({"name": "x", "length": -2,
        "tracks": [{"bone": "a", "position": [[0, 1, 2], "bad", [1, 0, 0, 0]]}], "events": [{"time": 1}]})", "test").root());
    ASSERT_TRUE(c.has_value());
    EXPECT_FLOAT_EQ(c->length, 1.0f);
    EXPECT_EQ(c->tracks[0].position.size(), 1u);
    EXPECT_TRUE(c->events.empty());
    // Here the event survives, since it has an operation and only its time is unreadable. The
    // number 1 is not a boolean, so it does not switch looping on.
    auto typed = AnimationClip::fromContent(ContentFile(R"({"name": "y", "length": "long", "loop": 1,
        "events": [{"time": "soon", "operation": "Hit"}]})", "test").root());
    ASSERT_TRUE(typed.has_value()) << "values of the wrong type fall back instead of throwing";
    EXPECT_FLOAT_EQ(typed->length, 1.0f);
    EXPECT_EQ(typed->wrap, WrapMode::Once);
    EXPECT_EQ(typed->events.size(), 1u);
    // Some input is refused outright: a clip whose root is not an object, and a controller with no
    // states, which would have nothing to start in.
    EXPECT_FALSE(AnimationClip::fromContent(ContentFile("[1]", "test").root()).has_value());
    EXPECT_FALSE(AnimatorController::fromContent(ContentFile(R"({"states": []})", "test").root()).has_value());
}

}  // namespace
