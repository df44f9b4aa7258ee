/*
 * Follows key and pad presses from the input queue to whoever acts on them. KeyCommands turns a
 * key or button into a command, and the UI system offers that command to its subscribers, newest
 * first, until one returns true. A focused InputField takes the keys before that, so the game
 * hears nothing while the player types. Events are pushed first and take effect when the next
 * frame runs, so the fixtures pair their pushes with a frame.
 */
#include "platform/input/KeyCommands.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

using namespace engine;

namespace {

struct KeyCase {
    Key key;
    KeyCommand command;
};
class DesktopKeys : public ::testing::TestWithParam<KeyCase> {};

// A KeyCommands built with no arguments already holds these bindings; no setup call comes first.
TEST_P(DesktopKeys, GiveTheTouchCommands) { EXPECT_EQ(KeyCommands().commandFor(GetParam().key), GetParam().command); }

INSTANTIATE_TEST_SUITE_P(
    Bindings, DesktopKeys,
    ::testing::Values(KeyCase{Key::Escape, KeyCommand::Back}, KeyCase{Key::Left, KeyCommand::SwipeLeft},
                      KeyCase{Key::A, KeyCommand::SwipeLeft}, KeyCase{Key::Right, KeyCommand::SwipeRight},
                      KeyCase{Key::D, KeyCommand::SwipeRight}, KeyCase{Key::Up, KeyCommand::SwipeUp},
                      KeyCase{Key::W, KeyCommand::SwipeUp}, KeyCase{Key::Space, KeyCommand::SwipeUp},
                      KeyCase{Key::Down, KeyCommand::SwipeDown}, KeyCase{Key::S, KeyCommand::SwipeDown},
                      KeyCase{Key::H, KeyCommand::DoubleTap}, KeyCase{Key::P, KeyCommand::Pause},
                      KeyCase{Key::Q, KeyCommand::None}));

struct PadCase {
    const char* name;
    KeyCommand command;
};
class PadButtons : public ::testing::TestWithParam<PadCase> {};

// Goes from name to button and back, so the two name functions must agree. A button may be known
// and still bound to nothing, as "y" is: it passes the Unknown check and gives None.
TEST_P(PadButtons, GiveTheTouchCommandsByTheirScriptNames) {
    PadButton b = padButtonFromName(GetParam().name);
    ASSERT_NE(b, PadButton::Unknown) << GetParam().name;
    EXPECT_EQ(padButtonName(b), GetParam().name);
    EXPECT_EQ(KeyCommands().commandFor(b), GetParam().command);
}

INSTANTIATE_TEST_SUITE_P(
    Bindings, PadButtons,
    ::testing::Values(PadCase{"dpleft", KeyCommand::SwipeLeft}, PadCase{"dpright", KeyCommand::SwipeRight},
                      PadCase{"dpup", KeyCommand::SwipeUp}, PadCase{"dpdown", KeyCommand::SwipeDown},
                      PadCase{"a", KeyCommand::SwipeUp}, PadCase{"b", KeyCommand::Back},
                      PadCase{"x", KeyCommand::DoubleTap}, PadCase{"start", KeyCommand::Pause},
                      PadCase{"y", KeyCommand::None}, PadCase{"leftshoulder", KeyCommand::None}));

TEST(PadButtonNames, UnknownNamesAreRefused) {
    // Names must match whole: the trailing space in "A " is not trimmed away.
    for (const char* name : {"", "A ", "dpad-left", "unknown", "trigger"})
        EXPECT_EQ(padButtonFromName(name), PadButton::Unknown) << name;
    EXPECT_EQ(padButtonFromName("START"), PadButton::Start) << "any case, as key names";
}

class KeyRouting : public UiFixture {
protected:
    // Down and up arrive in the same frame, so a press must count even when the key is already up
    // again by the time the frame is handled.
    void key(Key k) {
        world.input().pushKeyDown(k);
        world.input().pushKeyUp(k);
        frame();
    }
    std::vector<KeyCommand> heard;
};

TEST_F(KeyRouting, NewestSubscriberTakesBackFirst) {
    std::vector<std::string> order;
    // The return value says whether the command was used up. This one claims Back and lets
    // everything else pass on.
    ui.keyCommands().subscribe([&](KeyCommand c) {
        order.push_back("page");
        return c == KeyCommand::Back;
    });
    // The returned id is what unsubscribe needs later.
    uint64_t dialog = ui.keyCommands().subscribe([&](KeyCommand c) {
        order.push_back("dialog");
        return c == KeyCommand::Back;
    });
    key(Key::Escape);
    EXPECT_EQ(order, (std::vector<std::string>{"dialog"}));
    ui.keyCommands().unsubscribe(dialog);
    key(Key::Escape);
    key(Key::Left);  // nobody handles it: asked of everyone
    // Escape reached the dialog alone while it was subscribed. After that the page got the second
    // Escape and the Left, which gives the two "page" entries.
    EXPECT_EQ(order, (std::vector<std::string>{"dialog", "page", "page"}));
}

TEST_F(KeyRouting, PadButtonsReachTheSubscribersOnTheirPressOnly) {
    ui.keyCommands().subscribe([this](KeyCommand c) {
        heard.push_back(c);
        return true;
    });
    world.input().pushPadDown(PadButton::B);
    world.input().pushPadUp(PadButton::B);
    world.input().pushPadDown(PadButton::Start);
    world.input().pushPadDown(PadButton::Y);  // bound to nothing
    frame();
    // Four events in one frame give two commands, in the order pushed: releasing B sends nothing,
    // and Y does not reach the subscriber as None.
    EXPECT_EQ(heard, (std::vector<KeyCommand>{KeyCommand::Back, KeyCommand::Pause}));
}

TEST_F(KeyRouting, ObjectSubscribersListenOnlyWhileActiveAndGoWithTheirObject) {
    std::vector<std::string> order;
    ui.keyCommands().subscribe([&](KeyCommand) {
        order.push_back("page");
        return true;
    });
    SceneObject& dialog = world.createObject("Dialog");
    // Tied to an object, the subscription needs no id: it pauses while the object is inactive and
    // ends when the object is destroyed.
    ui.keyCommands().subscribe(dialog, [&](KeyCommand) {
        order.push_back("dialog");
        return true;
    });
    key(Key::Escape);
    dialog.setActive(false);  // closed: Back goes to the page
    key(Key::Escape);
    // Active again before it is destroyed, so the silence that follows comes from the destruction
    // and not from the inactive state.
    dialog.setActive(true);
    dialog.destroy();
    frame();
    key(Key::Escape);
    EXPECT_EQ(order, (std::vector<std::string>{"dialog", "page", "page"}));
}

// A text field with a label and a placeholder under it, plus a subscriber that claims every
// command and records it. Whatever shows up in `heard` is therefore a key that the field let
// through.
class NameField : public KeyRouting {
protected:
    NameField() {
        SceneObject& o = element("Name", {}, {300, 60});
        // The label and the hint do not take the pointer, so a click in the middle lands on the
        // field's own object.
        SceneObject& label = element(o, "Label", {}, {300, 60}, false);
        hint = &element(o, "Hint", {}, {300, 60}, false);
        label.addComponent<Text>();
        field = &o.addComponent<InputField>();
        // The field refers to its label and hint by handle. They are set before the frame at the
        // end of the constructor, so the field is wired up when it first runs.
        field->textComponent = label.handle();
        field->placeholder = hint->handle();
        field->characterLimit = 8;
        ui.keyCommands().subscribe([this](KeyCommand c) {
            heard.push_back(c);
            return true;
        });
        frame();
    }
    void type(std::string text) {
        world.input().pushText(std::move(text));
        frame();
    }
    const Text& label() { return *world.find("Label")->getComponent<Text>(); }
    InputField* field;
    SceneObject* hint;
};

// Traces the caret. After "Zoë<b>" it stands at the end; two Lefts bring it between "<" and "b",
// and Backspace removes the "<". The five characters left allow three more under the limit of 8,
// so "123" goes in at the caret and the rest is dropped. The limit counts characters, not bytes:
// "ë" takes two bytes in UTF-8 but counts once.
TEST_F(NameField, TypingEditsAtTheCaretUpToTheLimit) {
    click(at(0, 0));
    ASSERT_TRUE(field->isFocused());
    type("Zoë\n<b>");  // the line feed is dropped
    EXPECT_EQ(field->text(), "Zoë<b>");
    key(Key::Left);
    key(Key::Left);
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "Zoëb>");
    EXPECT_EQ(field->textBeforeCaret(), "Zoë");
    type("123456789");
    EXPECT_EQ(field->text(), "Zoë123b>");  // eight characters at most
    EXPECT_EQ(label().text(), "Zoë123b>");
    EXPECT_FALSE(label().richText);  // typed tags are shown as typed
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_TRUE(heard.empty());  // no key reached the game while typing
}

TEST_F(NameField, EscapeOrAPressElsewhereEndsTheEditWithoutGoingBack) {
    std::vector<std::string> ended;
    field->onEndEdit.add([&ended](const std::string& t) { ended.push_back(t); });
    click(at(0, 0));
    type("Al");
    key(Key::Escape);
    EXPECT_FALSE(field->isFocused());
    // Escape is bound to Back, yet the field used it to end the edit, so the subscriber heard
    // nothing.
    EXPECT_TRUE(heard.empty());
    key(Key::A);  // now the game hears keys again
    EXPECT_EQ(heard, (std::vector<KeyCommand>{KeyCommand::SwipeLeft}));
    click(at(0, 0));
    // The field is 60 high, so a point 300 above its centre is well outside it.
    click(at(0, 300));
    EXPECT_FALSE(field->isFocused());
    // The second edit typed nothing and still reports its end, with the text kept from the first.
    EXPECT_EQ(ended, (std::vector<std::string>{"Al", "Al"}));
}

// The placeholder follows the text at once, without focus and without a frame in between.
TEST_F(NameField, EmptyTextShowsThePlaceholder) {
    field->setText("Bob");
    EXPECT_FALSE(hint->activeSelf());
    field->setText("");
    EXPECT_TRUE(hint->activeSelf());
}

}  // namespace
