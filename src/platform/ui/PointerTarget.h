#pragma once
// Pointer events of the UI, for widgets. A component that also derives from
// PointerTarget and names the events it takes in pointerEvents() receives
// them when the pointer hits its object or a descendant that no nearer
// target takes. Positions are screen pixels, origin bottom left; `scale` turns
// pixels into canvas units (divide by it).
#include "platform/math/Vec.h"

namespace engine {

struct PointerEvent {
    Vec2 position;       // now
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the previous event of this press
    float scale = 1;     // screen pixels per canvas unit
};

class PointerTarget {
public:
    enum Events : unsigned {
        kPress = 1,  // down, held (every frame while down), up
        kClick = 2,  // released over the element it was pressed on, without a drag
        kDrag = 4,   // begin, move, end once the pointer has moved past the drag threshold
    };
    virtual ~PointerTarget() = default;
    virtual unsigned pointerEvents() const = 0;
    // False while the widget is switched off: it still blocks, but takes nothing.
    virtual bool acceptsPointer() const { return true; }

    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerHeld(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
};

}  // namespace engine
