/*
 * Computes the uniform scale between screen pixels and canvas units, and registers the canvas with
 * its world's UiCanvases while enabled.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/ui/UiCanvases.h"

namespace engine {

float Canvas::scaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    // A 1080x1920 screen with a 480x800 reference gives min(2.25, 2.4) = 2.25, so the canvas is
    // 480 by about 853.
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

Rect Canvas::canvasRect(Vec2 screen) const {
    float s = scaleFactor(screen);
    return {0, 0, screen.x / s, screen.y / s};
}

void Canvas::onEnable() { UiCanvases::of(world()).add(*this); }

void Canvas::onDisable() { UiCanvases::of(world()).remove(*this); }

}  // namespace engine
