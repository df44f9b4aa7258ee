// Controllers reach the input through SDL's game controller API: a virtual
// controller is plugged in, pressed, pushed and unplugged as a real one is.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/input/Gamepads.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualGamepad.h"

using namespace engine;

namespace {
using PadEvent = std::pair<InputEvent::Type, PadButton>;
constexpr auto Down = InputEvent::Type::PadDown;
constexpr auto Up = InputEvent::Type::PadUp;

class VirtualController : public ::testing::Test {
protected:
    void SetUp() override {
        pads = Gamepads::open({.virtualOnly = true});
        if (!pads) GTEST_SKIP() << "SDL's game controller support does not start here";
        pad = VirtualGamepad::plugIn();
        ASSERT_TRUE(pad);
        ASSERT_TRUE(events().empty()) << "plugging in presses nothing";
        ASSERT_EQ(pads->connected(), 1u);
    }
    // What reached the input since the last look.
    std::vector<PadEvent> events() {
        pads->pump(input);
        input.beginFrame();
        std::vector<PadEvent> seen;
        for (const InputEvent& e : input.frameEvents()) seen.emplace_back(e.type, e.pad);
        return seen;
    }
    Input input;
    std::unique_ptr<Gamepads> pads;
    std::unique_ptr<VirtualGamepad> pad;
};

TEST_F(VirtualController, ButtonsArriveAsPressesAndReleases) {
    pad->setButton(PadButton::A, true);
    EXPECT_EQ(events(), (std::vector<PadEvent>{{Down, PadButton::A}}));
    pad->setButton(PadButton::A, false);
    pad->setButton(PadButton::Start, true);
    pad->setButton(PadButton::DpadLeft, true);
    EXPECT_EQ(events(), (std::vector<PadEvent>{{Up, PadButton::A}, {Down, PadButton::Start}, {Down, PadButton::DpadLeft}}));
    EXPECT_TRUE(events().empty()) << "a held button is one press";
}

TEST_F(VirtualController, TheLeftStickPressesADirectionOncePerPush) {
    pad->setLeftStick(-1, 0);
    EXPECT_EQ(events(), (std::vector<PadEvent>{{Down, PadButton::DpadLeft}}));
    pad->setLeftStick(-0.4f, 0);  // eased off, but not back towards the middle
    EXPECT_TRUE(events().empty());
    pad->setLeftStick(-0.1f, 0);
    EXPECT_EQ(events(), (std::vector<PadEvent>{{Up, PadButton::DpadLeft}}));
    pad->setLeftStick(0, 1);
    EXPECT_EQ(events(), (std::vector<PadEvent>{{Down, PadButton::DpadUp}})) << "up is up, whatever SDL's axis says";
    pad->setLeftStick(0.9f, 0);  // both axes move: SDL reports them in its own order
    EXPECT_EQ(events(), (std::vector<PadEvent>{{Down, PadButton::DpadRight}, {Up, PadButton::DpadUp}}));
    pad->setLeftStick(0.9f, -1);
    EXPECT_EQ(events(), (std::vector<PadEvent>{{Down, PadButton::DpadDown}})) << "a diagonal holds both";
    pad->setLeftStick(0.2f, -0.2f);  // back near the middle
    EXPECT_EQ(events(), (std::vector<PadEvent>{{Up, PadButton::DpadRight}, {Up, PadButton::DpadDown}}));
    pad->setLeftStick(0.2f, 0.2f);  // a small nudge is no push
    EXPECT_TRUE(events().empty());
}

TEST_F(VirtualController, UnpluggedAndPluggedInAgainItStillPlays) {
    pad.reset();
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(pads->connected(), 0u);
    pad = VirtualGamepad::plugIn();
    ASSERT_TRUE(pad);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(pads->connected(), 1u) << "plugged in while the game runs";
    pad->setButton(PadButton::B, true);
    EXPECT_EQ(events(), (std::vector<PadEvent>{{Down, PadButton::B}}));
}

}  // namespace
