#pragma once
// Pointer (mouse or touch) and keyboard state, frame by frame, and the game
// controller's button events. Events are queued by the window or by automation
// and become visible together at the start of the next frame. Positions are
// screen pixels, origin bottom left.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"

namespace engine {

enum class Key {
    Unknown, Escape, Left, Right, Up, Down, Space, Enter, Backspace, Tab, Delete, Home, End, F11,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Count
};

// "escape", "left", "space", "a", "5", ... ; Key::Unknown when not known.
Key keyFromName(std::string_view name);
std::string_view keyName(Key k);

// The buttons of a game controller in the usual layout (A at the bottom of the
// four face buttons); the d-pad directions count as buttons.
enum class PadButton {
    Unknown, A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};

// "a", "b", "start", "dpup", "leftshoulder", ... ; PadButton::Unknown when not known.
PadButton padButtonFromName(std::string_view name);
std::string_view padButtonName(PadButton b);

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, FocusLost, PadDown, PadUp };
    Type type;
    Vec2 position{};
    Key key = Key::Unknown;
    std::string text;
    PadButton pad = PadButton::Unknown;
};

class Input {
public:
    void pushPointerDown(Vec2 p) { queue_.push_back({InputEvent::Type::PointerDown, p}); }
    void pushPointerMove(Vec2 p) { queue_.push_back({InputEvent::Type::PointerMove, p}); }
    void pushPointerUp(Vec2 p) { queue_.push_back({InputEvent::Type::PointerUp, p}); }
    void pushKeyDown(Key k) { queue_.push_back({InputEvent::Type::KeyDown, {}, k}); }
    void pushKeyUp(Key k) { queue_.push_back({InputEvent::Type::KeyUp, {}, k}); }
    void pushText(std::string t) { queue_.push_back({InputEvent::Type::Text, {}, Key::Unknown, std::move(t)}); }
    void pushPadDown(PadButton b) { queue_.push_back({InputEvent::Type::PadDown, {}, Key::Unknown, {}, b}); }
    void pushPadUp(PadButton b) { queue_.push_back({InputEvent::Type::PadUp, {}, Key::Unknown, {}, b}); }
    // The window lost the keyboard focus (the player switched to another window).
    void pushFocusLost() { queue_.push_back({InputEvent::Type::FocusLost}); }

    // Makes the queued events current; called by the World at the start of a frame.
    void beginFrame();

    bool pointerPressed() const { return pointerPressed_; }    // went down this frame
    bool pointerHeld() const { return pointerHeld_; }          // down now
    bool pointerReleased() const { return pointerReleased_; }  // went up this frame
    Vec2 pointerPosition() const { return pointerPosition_; }
    Vec2 pressPosition() const { return pressPosition_; }
    bool keyPressed(Key k) const { return keyPressed_[static_cast<int>(k)]; }
    bool keyHeld(Key k) const { return keyHeld_[static_cast<int>(k)]; }
    bool keyReleased(Key k) const { return keyReleased_[static_cast<int>(k)]; }
    const std::string& textEntered() const { return text_; }
    bool focusLost() const { return focusLost_; }  // this frame
    // The events that became current this frame, in order (for UI routing).
    const std::vector<InputEvent>& frameEvents() const { return frame_; }
    // Events queued for the next frame.
    bool hasQueuedEvents() const { return !queue_.empty(); }

    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 s) { screenSize_ = s; }

private:
    std::vector<InputEvent> queue_;
    std::vector<InputEvent> frame_;
    Vec2 pointerPosition_{};
    Vec2 pressPosition_{};
    Vec2 screenSize_{480, 800};
    bool pointerPressed_ = false, pointerHeld_ = false, pointerReleased_ = false;
    bool focusLost_ = false;
    bool keyPressed_[static_cast<int>(Key::Count)] = {};
    bool keyHeld_[static_cast<int>(Key::Count)] = {};
    bool keyReleased_[static_cast<int>(Key::Count)] = {};
    std::string text_;
};

}  // namespace engine
