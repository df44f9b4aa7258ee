#pragma once
// A scroll view: dragging moves `content` inside the viewport (this object
// unless `viewport` is set). Elastic movement lets the content be pulled past
// its edges with growing resistance and springs it back in `elasticity`
// seconds; with inertia a released drag keeps going and slows down by
// `decelerationRate` per second. Runs on unscaled time, so it scrolls while
// the game is paused. Scroll bars, when set, follow the content and move it.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class RectTransform;

class ScrollRect : public ComponentOf<ScrollRect>, public PointerTarget {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    std::string_view typeName() const override { return "ScrollRect"; }
    unsigned pointerEvents() const override { return kDrag; }
    void onAttach() override { enableLateUpdate(); }
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent&) override { dragging_ = false; }
    void lateUpdate(float) override;

    // 0..1 per axis: (0, 0) shows the bottom left of the content, (0, 1) its top left.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    Vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Handle content;
    Handle viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    Handle horizontalScrollbar;
    Handle verticalScrollbar;
    ListenerList<Vec2> onValueChanged;

private:
    struct Bounds {
        Rect view, content;
    };
    RectTransform* contentTransform() const;
    bool bounds(Bounds& out) const;
    // How far the content must move (canvas units) to sit inside the view
    // once it has moved by `delta`.
    Vec2 offsetFor(const Bounds& b, Vec2 delta) const;
    void setContentPosition(RectTransform& rt, Vec2 p);
    void updateScrollbars(const Bounds& b);
    void followScrollbars();

    Vec2 velocity_{};
    Vec2 pointerStart_{}, contentStart_{}, previousPosition_{};
    Vec2 barValues_{-1, -1};  // what the bars were last set to; a difference is the player's
    bool barsSynced_ = false;
    bool dragging_ = false;
};

}  // namespace engine
