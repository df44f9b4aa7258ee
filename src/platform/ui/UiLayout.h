#pragma once
// Where every active UI element of the world is on screen this frame, in
// draw order: canvases by sort order, then each tree depth-first in child
// order (a later sibling is drawn over an earlier one). The renderer draws the
// list front to back as given; pointer hits walk it backwards, so the topmost
// element is found first.
//
// An element's Transform moves and scales it as drawn and as hit, about its
// pivot, together with everything below it: dialogs animate their opening
// that way. Its local position counts in canvas units; negative scales count
// as 0. Anchoring (canvasRect, canvasRectOf) ignores transforms. An image is
// also turned by its own rotation about z (counter-clockwise on screen),
// about its pivot, as drawn only: its children, texts and hit area stay upright.
#include <vector>

#include "platform/math/Vec.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class World;
class SceneObject;
class Canvas;

struct UiElement {
    SceneObject* object = nullptr;
    const Canvas* canvas = nullptr;
    Rect canvasRect;        // canvas units
    Rect screenRect;        // pixels, origin bottom left
    Rect clip;              // pixels; the intersection of the RectMasks above (and on) it
    bool clipped = false;   // false: `clip` is the whole screen
    bool raycastTarget = false;  // an Image, RawImage or Text that takes (and blocks) the pointer
    float scale = 1;        // pixels per canvas unit
    Vec2 zoom{1, 1};        // transform scale of the element and its ancestors (screenRect includes it)
    Vec2 pivot{};           // pixels: the point an image turns about
    float turn = 0;         // radians counter-clockwise: the element's own rotation about z
    int depth = 0;          // nesting below the canvas
};

class UiLayout {
public:
    void build(World& world, Vec2 screen);
    const std::vector<UiElement>& elements() const { return elements_; }
    // The topmost raycast target under `p` (screen pixels), or nullptr.
    const UiElement* hit(Vec2 p) const;
    const UiElement* find(const SceneObject& o) const;
    Vec2 screen() const { return screen_; }

private:
    // Where a laid-out point is drawn: drawn = point * zoom + offset (canvas units).
    struct Placement {
        Vec2 zoom{1, 1}, offset{};
    };
    struct Branch {
        Rect clip;
        bool clipped = false;
        Placement placement;
    };
    void addTree(SceneObject& o, const Canvas& canvas, const Rect& parentRect, const Branch& branch, int depth);

    std::vector<UiElement> elements_;
    std::vector<std::pair<int, SceneObject*>> canvases_;
    Vec2 screen_{};
};

// Rectangle of `o` in canvas units, laid out for the world's current screen size
// (the root RectTransform gets the canvas rectangle). Zero when `o` is not under a Canvas.
Rect canvasRectOf(const SceneObject& o);
// Screen pixels per canvas unit for `o`'s canvas (1 when it has none).
float canvasScaleOf(const SceneObject& o);

}  // namespace engine
