#pragma once
// The UI's frame: lays out every canvas for the current screen size, routes
// the pointer to widgets (topmost first; an Image or Text that takes the
// pointer blocks what lies below it even when nothing on it reacts), gives
// typed text to the focused field and the remaining keys, and the game
// controller's buttons, to KeyCommands.
//
// Per press: down, then held once every frame while it stays down (the press
// frame included), then up; a click when it is released over the element it
// was pressed on without having been dragged. Moving further than the drag
// threshold starts a drag on the nearest element that takes drags, which
// cancels the click (a scroll view full of buttons scrolls instead).
#include <cstdint>

#include "platform/input/KeyCommands.h"
#include "platform/scene/Handle.h"
#include "platform/scene/System.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiLayout.h"

namespace engine {

class Component;
class KeyboardTarget;

class UiSystem : public System {
public:
    void frame(World& world, float deltaSeconds) override;

    // The layout of the last frame's UI step. Frames that route no pointer
    // event (a headless run with nobody at the pointer) skip laying out every
    // canvas; reading the layout after such a frame lays it out then.
    const UiLayout& layout();
    KeyCommands& keyCommands() { return keys_; }

    // True while the pointer is down (or was released this frame) after a press
    // on a UI element that takes the pointer: game gestures should ignore that
    // press. Valid during update, before this frame's routing: it tests the
    // press against the layout the player saw, the last one built (laid out
    // now when the frame before skipped it).
    bool pointerOverUi();
    // The field that gets typed text; `c` must also derive from KeyboardTarget.
    void focus(Component& c);
    void clearFocus();
    bool hasFocus(const Component& c) const;
    bool keyboardCaptured() const { return focused() != nullptr; }

    float dragThreshold = 10;  // screen pixels

private:
    struct Target {
        Handle object;
        PointerTarget* find(World& world, unsigned kind) const;
    };
    void pointerDown(World& world, Vec2 p);
    void pointerMove(World& world, Vec2 p);
    void pointerUp(World& world, Vec2 p);
    void keyDown(Key key);
    PointerEvent event(Vec2 p, Vec2 delta) const;
    Target targetFrom(const UiElement* hit, unsigned kind) const;
    KeyboardTarget* focused() const;
    void buildLayout(World& world);

    World* world_ = nullptr;
    UiLayout layout_;
    int64_t layoutFrame_ = -1;  // the world's frame the layout was built in
    KeyCommands keys_;
    Target press_, click_, drag_;
    Handle focus_;
    Vec2 pressPosition_, lastPosition_;
    float pressScale_ = 1;
    bool pressed_ = false, dragging_ = false;
};

}  // namespace engine
