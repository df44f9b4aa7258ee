#pragma once
// Placement of a UI element inside its parent's rectangle, in canvas units
// (the 480x800 reference space scaled to the window). Anchors are fractions of
// the parent rectangle; the pivot is a fraction of the element's own size.
#include <algorithm>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: bottom left corner
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool operator==(const Rect&) const = default;
};

// The part two rectangles share; empty (zero width or height) when they do not meet.
inline Rect intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

class RectTransform : public ComponentOf<RectTransform> {
public:
    std::string_view typeName() const override { return "RectTransform"; }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // Rectangle of this element given its parent's rectangle (canvas units).
    Rect computeRect(const Rect& parent) const;
    // Rectangle in canvas units, walking up the RectTransform parents; the root
    // without a RectTransform parent gets `canvas`.
    Rect worldRect(const Rect& canvas) const;
    // Size of the element's own rectangle once laid out in `parent`.
    Vec2 size(const Rect& parent) const { Rect r = computeRect(parent); return {r.width, r.height}; }

    void setAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    // Stretches over the whole parent.
    void fill() { anchorMin = {0, 0}; anchorMax = {1, 1}; sizeDelta = {0, 0}; anchoredPosition = {0, 0}; }
};

}  // namespace engine
