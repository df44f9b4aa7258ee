/*
 * Drag events place the content directly, while lateUpdate reads the bars, applies spring-back and
 * inertia, measures the velocity a release will start from and writes the bars. Both paths measure
 * overshoot with offsetFor and write through setContentPosition, which keeps locked axes still and
 * notifies listeners. Within lateUpdate the bars must be read before they are written, because
 * updateScrollbars replaces the values that followScrollbars compares against.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/math/MathUtil.h"
#include "platform/scene/World.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiLayout.h"

namespace engine {
namespace {
// Pulling past an edge by `over` moves the content less and less: at most one view size.
float rubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 100, an `over` of 100 gives (1 - 1/1.55) * 100, about 35.5; the sign of
    // `over` is kept.
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Offset that brings [lo, hi] inside [viewLo, viewHi]; content smaller than the
// view is measured as if it were view-sized around its own pivot.
float axisOffset(float lo, float hi, float viewLo, float viewHi, float pivot) {
    float size = hi - lo, view = viewHi - viewLo;
    // Padding by the pivot share gives small content one resting place: size 40 in a view of 100
    // with pivot 0.5 grows by 30 on both sides.
    if (size < view) {
        lo -= (view - size) * pivot;
        hi += (view - size) * (1.0f - pivot);
    }
    // The low edge is tested first. Content [-50, 80] in view [0, 100] passes it, then leaves a
    // gap of 20 at the high edge, so the offset is +20.
    if (lo > viewLo) return viewLo - lo;
    if (hi < viewHi) return viewHi - hi;
    return 0;
}

float& axis(Vec2& v, int a) { return a == 0 ? v.x : v.y; }
}  // namespace

// A bar moved by the player (its value differs from what we last gave it)
// moves the content.
void ScrollRect::followScrollbars() {
    Vec2 p = normalizedPosition();
    bool moved = false;
    Handle bars[2] = {horizontalScrollbar, verticalScrollbar};
    for (int a = 0; a < 2; ++a) {
        SceneObject* o = world().resolve(bars[a]);
        const Scrollbar* bar = o ? o->getComponent<Scrollbar>() : nullptr;
        // An exact comparison works because barValues_ holds what the bar itself reported after
        // clamping, not the value it was handed.
        if (!bar || bar->value() == axis(barValues_, a)) continue;
        axis(p, a) = bar->value();
        moved = true;
    }
    if (moved) setNormalizedPosition(p);
}

RectTransform* ScrollRect::contentTransform() const {
    SceneObject* c = world().resolve(content);
    return c ? c->getComponent<RectTransform>() : nullptr;
}

bool ScrollRect::bounds(Bounds& out) const {
    SceneObject* c = world().resolve(content);
    // On success the content is known to have a RectTransform, which offsetFor relies on when it
    // dereferences contentTransform() unchecked. On failure `out` is left untouched.
    if (!c || !c->getComponent<RectTransform>()) return false;
    SceneObject* v = world().resolve(viewport);
    out.view = canvasRectOf(v ? *v : object());
    out.content = canvasRectOf(*c);
    return true;
}

Vec2 ScrollRect::offsetFor(const Bounds& b, Vec2 delta) const {
    if (movementType == MovementType::Unrestricted) return {};
    const RectTransform& rt = *contentTransform();
    Vec2 offset;
    if (horizontal)
        offset.x = axisOffset(b.content.x + delta.x, b.content.x + b.content.width + delta.x, b.view.x,
                              b.view.x + b.view.width, rt.pivot.x);
    if (vertical)
        offset.y = axisOffset(b.content.y + delta.y, b.content.y + b.content.height + delta.y, b.view.y,
                              b.view.y + b.view.height, rt.pivot.y);
    return offset;
}

void ScrollRect::onBeginDrag(const PointerEvent& e) {
    RectTransform* rt = contentTransform();
    if (!rt) return;
    dragging_ = true;
    velocity_ = {};
    // Dividing by the scale turns screen pixels into canvas units, the unit of anchoredPosition.
    pointerStart_ = e.pressPosition / e.scale;  // the drag counts from the press, not from the threshold
    contentStart_ = rt->anchoredPosition;
    onDrag(e);
}

void ScrollRect::onDrag(const PointerEvent& e) {
    RectTransform* rt = contentTransform();
    Bounds b;
    if (!dragging_ || !rt || !bounds(b)) return;
    Vec2 pointerDelta = e.position / e.scale - pointerStart_;
    // Working from the start positions rather than adding up steps keeps the content under the
    // pointer, and the resistance is not applied again to an already resisted position.
    Vec2 position = contentStart_ + pointerDelta;
    Vec2 offset = offsetFor(b, position - rt->anchoredPosition);
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        // Adding the offset put the content on its edge; this gives back part of the pull. Pulled
        // 100 too far right in a view of 100, offset is -100 and the content rests about 35.5 past
        // the edge.
        if (offset.x != 0) position.x -= rubberDelta(offset.x, b.view.width);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, b.view.height);
    }
    setContentPosition(*rt, position);
}

void ScrollRect::setContentPosition(RectTransform& rt, Vec2 p) {
    if (!horizontal) p.x = rt.anchoredPosition.x;
    if (!vertical) p.y = rt.anchoredPosition.y;
    // Listeners hear nothing when the position stays the same, although lateUpdate may call this
    // every frame.
    if (p == rt.anchoredPosition) return;
    rt.anchoredPosition = p;
    onValueChanged.notify(normalizedPosition());
}

void ScrollRect::lateUpdate(float) {
    RectTransform* rt = contentTransform();
    Bounds b;
    if (!rt || !bounds(b)) return;
    // Until updateScrollbars has run once, barValues_ holds -1, which would look like a move by
    // the player.
    if (!dragging_ && barsSynced_) followScrollbars();
    float dt = world().time().unscaledDeltaTime();
    // The drag velocity below divides by dt, so a frame without elapsed time stops here.
    if (dt <= 0) return;
    Vec2 offset = offsetFor(b, {});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = rt->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            float& v = axis(velocity_, a);
            // Each axis chooses for itself: one can spring back while the other still coasts.
            if (movementType == MovementType::Elastic && axis(offset, a) != 0) {
                float p = axis(position, a);
                axis(position, a) = smoothDamp(p, p + axis(offset, a), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135,
                // two steps of half a second keep about 0.367 each, together 0.135. Speeds below 1
                // become 0, so the coasting ends.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                axis(position, a) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) position = position + offsetFor(b, position - rt->anchoredPosition);
        setContentPosition(*rt, position);
    }
    if (dragging_ && inertia) {
        Vec2 measured = (rt->anchoredPosition - previousPosition_) / dt;
        // Blending smooths out uneven frames: at dt 0.02 a fifth of the difference is taken, and
        // from 0.1 upwards all of it. The cap prevents overshooting the measured speed.
        velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10);
    }
    // Recorded outside drags too, so the first measurement of a new drag does not span the time
    // since the last one.
    previousPosition_ = rt->anchoredPosition;
    if (bounds(b)) updateScrollbars(b);  // also follows content that grew or shrank
}

Vec2 ScrollRect::normalizedPosition() const {
    Bounds b;
    if (!contentTransform() || !bounds(b)) return {};
    auto along = [](float lo, float size, float viewLo, float viewSize) {
        // Content that fits has no scroll range to divide by, so the result is just one end or the
        // other.
        if (size <= viewSize) return viewLo > lo ? 1.0f : 0.0f;
        // Content of 300 starting at -50 in a view of 100 starting at 0 gives 50 / 200 = 0.25.
        // Elastic pulls can take this outside 0..1.
        return (viewLo - lo) / (size - viewSize);
    };
    return {along(b.content.x, b.content.width, b.view.x, b.view.width),
            along(b.content.y, b.content.height, b.view.y, b.view.height)};
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    RectTransform* rt = contentTransform();
    Bounds b;
    if (!rt || !bounds(b)) return;
    Vec2 position = rt->anchoredPosition;
    float hidden[2] = {b.content.width - b.view.width, b.content.height - b.view.height};
    float lo[2] = {b.content.x, b.content.y}, viewLo[2] = {b.view.x, b.view.y};
    for (int a = 0; a < 2; ++a) {
        if (hidden[a] <= 0) continue;
        // Inverse of normalizedPosition: 0.25 with 200 hidden wants the low edge at -50, and the
        // content shifts by the difference from where it is now.
        float wantedLo = viewLo[a] - clamp01(axis(p, a)) * hidden[a];
        axis(position, a) += wantedLo - lo[a];
    }
    // Leftover speed would carry the content away from the requested position.
    velocity_ = {};
    setContentPosition(*rt, position);
}

void ScrollRect::updateScrollbars(const Bounds& b) {
    Vec2 n = normalizedPosition();
    auto apply = [this](Handle h, float viewSize, float contentSize, float value) -> float {
        SceneObject* o = world().resolve(h);
        Scrollbar* bar = o ? o->getComponent<Scrollbar>() : nullptr;
        // A bar's value stays within 0..1, so -1 cannot be mistaken for one.
        if (!bar) return -1;
        bar->setSize(contentSize > 0 ? std::min(1.0f, viewSize / contentSize) : 1.0f);
        bar->setValue(value);
        return bar->value();
    };
    barValues_.x = apply(horizontalScrollbar, b.view.width, b.content.width, n.x);
    barValues_.y = apply(verticalScrollbar, b.view.height, b.content.height, n.y);
    barsSynced_ = true;
}

}  // namespace engine
