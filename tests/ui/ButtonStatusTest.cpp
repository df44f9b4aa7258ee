// A disabled button looks greyed and ignores clicks until it is enabled again.
#include "ui/ButtonStatus.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {
// Runs Disable and Enable on one button and checks the click result, the listener count and both
// colours after each call.
TEST(ButtonStatus, DisableGreysAndSilencesTheButtonEnableRestoresBoth) {
    World world;
    SceneObject& o = world.createObject("ButtonPause");
    auto& button = o.addComponent<Button>();
    int clicks = 0;
    button.addListener([&] { ++clicks; });
    auto& status = o.addComponent<ButtonStatus>();
    status.myBackground = &o.addComponent<Image>();
    status.myText = &o.createChild("Label").addComponent<Text>();
    status.enableColorBackground = {0, 0, 1, 1};
    status.disableColorBackground = {0.5f, 0.5f, 0.5f, 1};
    status.disableColorText = {0.7f, 0.7f, 0.7f, 1};

    status.Disable();
    // click() reports whether the button took the click, so the refusal shows in its result as
    // well as in the untouched counter.
    EXPECT_FALSE(button.click());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(status.myBackground->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(status.myText->color, (Color{0.7f, 0.7f, 0.7f, 1}));

    status.Enable();
    EXPECT_TRUE(button.click());
    // One, not two: the click refused while disabled was dropped, not kept for later.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(status.myBackground->color, (Color{0, 0, 1, 1}));
    // The test never sets enableColorText, so this compares with the value the component itself
    // holds.
    EXPECT_EQ(status.myText->color, status.enableColorText);
}
}  // namespace
