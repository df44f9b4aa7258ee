// The window turns SDL's events into the engine's input: pointer in pixels
// from the bottom left, keys by name, typed text, focus loss and closing. It
// opens where it was left and says where that is, fullscreen or not.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "platform/input/Input.h"
#include "platform/window/Window.h"

using namespace engine;

namespace {
// Feeds made-up SDL events to a real window. pumpEvents moves them from SDL's queue into `input`,
// and beginFrame then makes them readable as that frame's state. There is no World here to do
// this, so the tests call both in that order.
class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        window = Window::open({"test", 480, 800, false, true});
        // Skipping in SetUp also skips the test body, so the tests can use the window without
        // checking it for null.
        if (!window) GTEST_SKIP() << "no window or GL context on this machine";
        SDL_PumpEvents();
        // Opening a window raises events of its own. They are thrown away so that a test sees the
        // ones it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // SDL copies the event into its queue, so the address of the parameter is good enough.
    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Sets the key code and leaves the scan code zero, so the window has to recognise keys by
    // their code.
    static SDL_Event key(Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        return e;
    }
    std::unique_ptr<Window> window;
    Input input;
};

TEST_F(WindowEvents, MouseIsThePointerWithTheOriginAtTheBottomLeft) {
    push(button(SDL_MOUSEBUTTONDOWN, 10, 20));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 30;
    move.motion.y = 40;
    push(move);
    push(button(SDL_MOUSEBUTTONUP, 30, 40));
    ASSERT_TRUE(window->pumpEvents(input));
    input.beginFrame();
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_TRUE(input.pointerReleased());
    // SDL counts y down from the top and the engine up from the bottom: in a window 800 high, 20
    // becomes 780 and 40 becomes 760. The press position stays where the button went down,
    // although the pointer moved on within the same frame.
    EXPECT_EQ(input.pressPosition(), (Vec2{10, 780}));
    EXPECT_EQ(input.pointerPosition(), (Vec2{30, 760}));
    EXPECT_EQ(input.screenSize(), window->drawableSize());
}

TEST_F(WindowEvents, KeysAndTypedTextArriveAndRepeatsAreDropped) {
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    push(key(SDL_KEYDOWN, SDLK_a));
    SDL_Event repeat = key(SDL_KEYDOWN, SDLK_SPACE);
    // SDL marks the key-downs it generates while a key is held with a nonzero repeat.
    repeat.key.repeat = 1;
    push(repeat);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Text comes in an event of its own, as UTF-8 in a fixed array inside the event; the two bytes
    // of "é" and the terminator fit easily.
    std::strcpy(text.text.text, "é");
    push(text);
    ASSERT_TRUE(window->pumpEvents(input));
    input.beginFrame();
    EXPECT_TRUE(input.keyPressed(Key::Escape));
    EXPECT_TRUE(input.keyPressed(Key::A));
    EXPECT_FALSE(input.keyPressed(Key::Space)) << "held-key repeats are not new presses";
    EXPECT_EQ(input.textEntered(), "é");
}

TEST_F(WindowEvents, F11TogglesFullscreen) {
    push(key(SDL_KEYDOWN, SDLK_F11));
    // The release must not toggle again, or the window would be back where it began.
    push(key(SDL_KEYUP, SDLK_F11));
    ASSERT_TRUE(window->pumpEvents(input));
    // The window handles this key itself while pumping, so no beginFrame is needed to see the
    // effect.
    EXPECT_TRUE(window->fullscreen());
    push(key(SDL_KEYDOWN, SDLK_F11));
    ASSERT_TRUE(window->pumpEvents(input));
    EXPECT_FALSE(window->fullscreen());
}

TEST_F(WindowEvents, LosingTheFocusIsSeenForOneFrame) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(focus);
    ASSERT_TRUE(window->pumpEvents(input));
    input.beginFrame();
    EXPECT_TRUE(input.focusLost());
    // The queue holds no new focus event now, so the next frame has to drop the flag by itself.
    ASSERT_TRUE(window->pumpEvents(input));
    input.beginFrame();
    EXPECT_FALSE(input.focusLost());
}

TEST_F(WindowEvents, ClosingTheWindowEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(window->pumpEvents(input));
    // The quit event was used up by the first call, so the window must remember that it was
    // closed.
    EXPECT_FALSE(window->pumpEvents(input)) << "and it stays closed";
}

}  // namespace

namespace {
// Options for a 420 by 700 window at a given place, the size that the tests below expect back.
WindowOptions Placed(int x, int y, bool fullscreen) {
    WindowOptions o{"test", 420, 700, false, true};
    o.x = x, o.y = y, o.fullscreen = fullscreen;
    return o;
}

TEST(WindowPlacement, OpensWhereItWasLeftAndKeepsThatWhileFullscreen) {
    auto window = Window::open(Placed(30, 40, false));
    if (!window) GTEST_SKIP() << "no window or GL context on this machine";
    WindowState windowed = window->state();
    EXPECT_EQ(windowed.width, 420);
    EXPECT_EQ(windowed.height, 700);
    EXPECT_EQ(windowed.x, 30);
    EXPECT_EQ(windowed.y, 40);
    EXPECT_FALSE(windowed.fullscreen);

    window->toggleFullscreen();
    Input input;
    // Changing to fullscreen raises window events with the new size and place. They are pumped
    // before the state is read, so that a window which took them for its own would be caught.
    window->pumpEvents(input);
    WindowState full = window->state();
    EXPECT_TRUE(full.fullscreen);
    // With the flag evened out, the comparison covers size and place.
    full.fullscreen = false;
    EXPECT_EQ(full, windowed) << "fullscreen, the window still remembers its own size and place";
    window->toggleFullscreen();
    window->pumpEvents(input);
    EXPECT_EQ(window->state(), windowed);
}

TEST(WindowPlacement, OpensFullscreenWhenItWasLeftSo) {
    auto window = Window::open(Placed(30, 40, true));
    if (!window) GTEST_SKIP() << "no window or GL context on this machine";
    EXPECT_TRUE(window->fullscreen());
    WindowState s = window->state();
    EXPECT_TRUE(s.fullscreen);
    // The state reports the windowed size even though the window has never been shown at it.
    EXPECT_EQ(s.width, 420) << "the size to come back to";
}

TEST(WindowPlacement, APlaceOnNoDisplayIsCentredInstead) {
    auto window = Window::open(Placed(90000, 90000, false));
    if (!window) GTEST_SKIP() << "no window or GL context on this machine";
    // Asks only that the far-off x is gone, not for an exact centre, which depends on the display.
    // A state without a place counts as 0 and passes too.
    EXPECT_LT(window->state().x.value_or(0), 90000) << "a monitor that is gone";
}
}  // namespace
