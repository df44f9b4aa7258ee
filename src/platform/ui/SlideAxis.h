#pragma once
// The axis a slider or scroll bar runs along, shared by both.
#include "platform/math/Vec.h"
#include "platform/ui/RectTransform.h"

namespace engine {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Fraction 0..1 of `point` along `rect` in `direction` (both in canvas units).
float fractionAlong(const Rect& rect, Vec2 point, SlideDirection direction);
// Anchors `rt` to span [from, to] of its parent along the direction, the whole parent across it.
void anchorAlong(RectTransform& rt, SlideDirection direction, float from, float to);
// The rectangle's length along the direction.
float lengthAlong(const Rect& rect, SlideDirection direction);

}  // namespace engine

namespace engine {
// Stores `v` clamped to 0..1 (NaN becomes 0); true when the stored value changed.
bool assignFraction(float& stored, float v);
}  // namespace engine
