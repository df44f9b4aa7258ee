/*
 * Feeds short scripts to the automation runner against a live world, then checks the exit code,
 * the printed output and the pointer events that result. A component in the world copies each
 * non-key input event of the frame, with its position and frame number, into a vector owned by the
 * fixture. Run returns once the script has ended, so the tests read that vector afterwards without
 * waiting.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "platform/automation/Automation.h"
#include "platform/automation/EngineCommands.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {
struct Seen {
    InputEvent::Type type;
    Vec2 position;
    int64_t frame;
};

// Records the pointer events each frame delivers.
class PointerLog : public ComponentOf<PointerLog> {
public:
    std::vector<Seen>* seen = nullptr;
    std::string_view typeName() const override { return "PointerLog"; }
    void onAttach() override { enableUpdate(); }
    void update(float) override {
        for (const InputEvent& e : world().input().frameEvents())
            if (e.type != InputEvent::Type::KeyDown && e.type != InputEvent::Type::KeyUp)
                seen->push_back({e.type, e.position, world().time().frameCount()});
    }
};

class AutomationTest : public ::testing::Test {
protected:
    AutomationTest() : automation(world, out, err) {
        addEngineCommands(automation);
        // update() uses this pointer unchecked, so it is set here, before a script can run the
        // first frame.
        world.createObject("log").addComponent<PointerLog>().seen = &seen;
    }
    int Run(const std::string& script) {
        std::istringstream in(script);
        return automation.run(in);
    }
    // Members are built in declaration order, and automation is constructed from the world and
    // both streams, so these must stay above it.
    World world;
    std::ostringstream out, err;
    Automation automation;
    std::vector<Seen> seen;
};

TEST_F(AutomationTest, WaitAdvancesExactWholeFrames) {
    EXPECT_EQ(Run("wait 2\nwait 0.5 # half a second\n\n   # only a comment\n"), 0);
    // 2 + 0.5 seconds at 60 frames a second is 150 frames; the same 2.5 s holds 125 fixed steps of
    // 0.02 s. Blank and comment-only lines add no time.
    EXPECT_EQ(automation.clock().frames(), 150);
    EXPECT_EQ(world.time().unscaledNanos(), 2'500'000'000);
    EXPECT_EQ(world.time().fixedStepCount(), 125);
}

TEST_F(AutomationTest, SwipeIsAPressAFarMoveAndARelease) {
    world.input().setScreenSize({1080, 1920});
    ASSERT_EQ(Run("swipe left\n"), 0);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(seen[0].position, (Vec2{540, 960}));  // the reference centre, scaled to the screen
    EXPECT_EQ(seen[3].type, InputEvent::Type::PointerUp);
    // The bound works out at 135 pixels on this 1080-wide screen; seen[2] is the event one frame
    // before the release.
    EXPECT_GT(seen[0].position.x - seen[2].position.x, 60 * 1080 / 480.0f);  // beyond any swipe threshold
    EXPECT_EQ(seen[0].position.y, seen[2].position.y);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i].frame, seen[i - 1].frame + 1);
}

TEST_F(AutomationTest, DoubleTapLandsTwiceOnOneSpotWithinAQuarterSecond) {
    ASSERT_EQ(Run("double-tap\n"), 0);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(seen[0].position, seen[2].position);
    // 15 frames at 60 a second are the quarter second.
    EXPECT_LT(seen[2].frame - seen[0].frame, 15);
}

TEST_F(AutomationTest, ClickPressesTheCentreOfTheActiveUiObject) {
    SceneObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& hidden = canvas.createChild("ButtonPlay");
    hidden.addComponent<RectTransform>();
    // Made first and under the same name, so a lookup that ignored the active flag could pick it.
    hidden.setActive(false);
    SceneObject& button = canvas.createChild("ButtonPlay");
    auto& rect = button.addComponent<RectTransform>();
    rect.setAnchors({0, 0}, {0, 0});
    rect.pivot = {0, 0};
    rect.anchoredPosition = {100, 200};
    rect.sizeDelta = {80, 40};
    ASSERT_EQ(Run("click ButtonPlay\n"), 0) << err.str();
    ASSERT_EQ(seen.size(), 2u);
    // Anchors and pivot at zero put the rect at (100, 200) to (180, 240), so its centre is (140,
    // 220).
    EXPECT_EQ(seen[0].position, (Vec2{140, 220}));
    // Of two visible elements of one name, the one drawn on top is pressed.
    SceneObject& over = canvas.createChild("ButtonPlay");
    auto& overRect = over.addComponent<RectTransform>();
    overRect.sizeDelta = {20, 20};
    seen.clear();
    ASSERT_EQ(Run("click ButtonPlay\n"), 0) << err.str();
    // The two buttons have different centres, so the position alone tells which one was pressed.
    EXPECT_EQ(seen[0].position, (Vec2{240, 400}));
    over.setActive(false);
    button.setActive(false);
    // With all three buttons inactive the click has no target, and the script must end with the
    // failure code.
    EXPECT_EQ(Run("click ButtonPlay\n"), Automation::kExitExpectationFailed);
}

TEST_F(AutomationTest, CommandsAndDumpSectionsAreAddedFromOutside) {
    std::string got;
    automation.addCommand("say", "say TEXT", [&](Automation&, const ScriptLine& line) { got = line.rest(0); });
    automation.addDumpProvider([](Json& j) { j["hero"] = {{"lane", 0}}; });
    // The double space must survive into got, and "say never" must not replace it, since quit ends
    // the script first.
    ASSERT_EQ(Run("say two  words\nwait 0.25\ndump\nquit\nsay never\n"), 0);
    EXPECT_EQ(got, "two  words");
    EXPECT_EQ(out.str(), "{\"t\":0.25,\"hero\":{\"lane\":0}}\n");
}
}  // namespace
