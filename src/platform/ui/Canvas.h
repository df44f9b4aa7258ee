#pragma once
// Root of a UI tree. Layout works in canvas units: the reference resolution
// (480x800) scaled uniformly so that it always fits the screen; the spare room
// on the longer axis widens the canvas. Drawing and pointer routing both walk the
// tree depth-first in child order, so a later sibling is drawn over, and gets
// the pointer before, an earlier one.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Canvas : public ComponentOf<Canvas> {
public:
    std::string_view typeName() const override { return "Canvas"; }

    Vec2 referenceResolution{480, 800};
    int sortOrder = 0;  // higher canvases are drawn over lower ones and get the pointer first

    float scaleFactor(Vec2 screen) const;
    // The canvas rectangle in canvas units for a screen of that many pixels.
    Rect canvasRect(Vec2 screen) const;
    Vec2 screenToCanvas(Vec2 screenPixels, Vec2 screen) const { return screenPixels / scaleFactor(screen); }
    Vec2 canvasToScreen(Vec2 canvasPoint, Vec2 screen) const { return canvasPoint * scaleFactor(screen); }

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
