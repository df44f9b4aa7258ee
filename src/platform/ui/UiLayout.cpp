/*
 * Turns the live canvases and their object trees into one flat list of elements in draw order. The
 * build step picks the outermost canvases, sorts them, and descends each tree, handing down the
 * parent's untransformed rectangle alongside a branch that carries the accumulated zoom, offset
 * and mask clip. Anchoring therefore never sees animation, while drawing and hit testing do.
 * Lookups search the finished list, so their answers are as old as the last build. The free
 * functions at the end work out a rectangle or scale directly from the scene, without that list.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/InsertionSort.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCanvases.h"

namespace engine {
namespace {
Rect scaled(const Rect& r, float s) { return {r.x * s, r.y * s, r.width * s, r.height * s}; }

Rect placed(const Rect& r, Vec2 zoom, Vec2 offset) {
    return {r.x * zoom.x + offset.x, r.y * zoom.y + offset.y, r.width * zoom.x, r.height * zoom.y};
}

// A disabled component does not count, so an object whose image is switched off lets the pointer
// through unless another of its components takes it.
bool takesPointer(const SceneObject& o) {
    if (const Image* i = o.getComponent<Image>(); i && i->enabled() && i->raycastTarget) return true;
    if (const Text* t = o.getComponent<Text>(); t && t->enabled() && t->raycastTarget) return true;
    if (const RawImage* r = o.getComponent<RawImage>(); r && r->enabled() && r->raycastTarget) return true;
    return false;
}

// A canvas below a live canvas is part of the outer one's tree.
bool nestedInCanvas(const SceneObject& o) {
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (const Canvas* c = p->getComponent<Canvas>(); c && c->enabled()) return true;
    return false;
}

// Falls back to rootCount() for an object that is not among the roots, which sorts it after every
// real root.
size_t rootIndex(const World& world, const SceneObject& root) {
    for (size_t i = 0; i < world.rootCount(); ++i)
        if (world.root(i) == &root) return i;
    return world.rootCount();
}

int depthOf(const SceneObject* o) {
    int d = 0;
    for (; o->parent(); o = o->parent()) ++d;
    return d;
}

// Whether `a` comes before `b` in a depth-first walk over the world's roots.
bool walkedBefore(const World& world, const SceneObject& a, const SceneObject& b) {
    const SceneObject *x = &a, *y = &b;
    int dx = depthOf(x), dy = depthOf(y);
    // Lifts the deeper object until both stand at the same depth. With a at depth 1 and b at depth
    // 3, b climbs two parents; if it lands on a, then a is an ancestor and comes first.
    for (; dx > dy; --dx) x = x->parent();
    for (; dy > dx; --dy) y = y->parent();
    if (x == y) return depthOf(&a) < depthOf(&b);  // an ancestor comes first
    // Climbs in step until both are children of one parent. Under different roots the loop ends
    // with both parents null, and the order of the roots decides.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    if (x->parent()) return x->siblingIndex() < y->siblingIndex();
    return rootIndex(world, *x) < rootIndex(world, *y);
}

// The element's own rotation about z, in radians counter-clockwise (y up).
float ownTurn(const SceneObject& o) {
    Vec3 x = o.transform().localRotation().rotate({1, 0, 0});
    return std::atan2(x.y, x.x);
}

// The element's own transform, scaling about its pivot `pivot` (canvas units),
// composed under its parent's placement.
void applyTransform(const SceneObject& o, Vec2 pivot, Vec2 parentZoom, Vec2 parentOffset, Vec2& zoom, Vec2& offset) {
    Vec3 s = o.transform().localScale(), p = o.transform().localPosition();
    // In x, pivot 100, position 10 and scale 0.5 give an own offset of 100 + 10 - 50 = 60, so a
    // point at 120 is drawn at 120 * 0.5 + 60 = 120.
    Vec2 own{std::max(0.0f, s.x), std::max(0.0f, s.y)};
    // own point q -> pivot + p + own * (q - pivot), then the parent's placement.
    Vec2 ownOffset{pivot.x + p.x - own.x * pivot.x, pivot.y + p.y - own.y * pivot.y};
    zoom = {parentZoom.x * own.x, parentZoom.y * own.y};
    // The own offset is measured in the parent's space, so the parent's zoom stretches it before
    // the parent's offset is added.
    offset = {parentZoom.x * ownOffset.x + parentOffset.x, parentZoom.y * ownOffset.y + parentOffset.y};
}

const Canvas* canvasAbove(const SceneObject& o) {
    const Canvas* found = nullptr;
    for (const SceneObject* p = &o; p; p = p->parent())
        if (const Canvas* c = p->getComponent<Canvas>()) found = c;  // the outermost one lays out
    return found;
}
}  // namespace

// Pointers from hit() and find() point into elements_, so they must not be kept across a call to
// this.
void UiLayout::build(World& world, Vec2 screen) {
    screen_ = screen;
    elements_.clear();
    canvases_.clear();
    for (Canvas* c : UiCanvases::of(world).canvases())
        if (c->enabled() && c->object().activeInHierarchy() && !nestedInCanvas(c->object())) canvases_.emplace_back(c->sortOrder, &c->object());
    // By sort order, then in the order of a walk over the scene (later siblings on top).
    insertionSort(canvases_, [&](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return walkedBefore(world, *a.second, *b.second);
    });
    for (auto& [order, object] : canvases_) {
        const Canvas& canvas = *object->getComponent<Canvas>();
        Rect whole = canvas.canvasRect(screen);
        addTree(*object, canvas, whole, Branch{{0, 0, screen.x, screen.y}}, 0);
    }
}

void UiLayout::addTree(SceneObject& o, const Canvas& canvas, const Rect& parentRect, const Branch& branch, int depth) {
    if (!o.activeInHierarchy()) return;
    const RectTransform* rt = o.getComponent<RectTransform>();
    // The canvas object itself, at depth 0, takes the whole canvas rectangle whatever its
    // RectTransform says; its own transform is left out too.
    Rect rect = rt && depth > 0 ? rt->computeRect(parentRect) : parentRect;
    Branch below = branch;
    if (depth > 0) {
        Vec2 pivot = rt ? Vec2{rect.x + rect.width * rt->pivot.x, rect.y + rect.height * rt->pivot.y} : rect.center();
        applyTransform(o, pivot, branch.placement.zoom, branch.placement.offset, below.placement.zoom,
                       below.placement.offset);
    }
    float scale = canvas.scaleFactor(screen_);
    UiElement e;
    e.object = &o;
    e.canvas = &canvas;
    e.canvasRect = rect;
    // The transform works in canvas units, so it is applied before the scale to pixels.
    e.screenRect = scaled(placed(rect, below.placement.zoom, below.placement.offset), scale);
    e.clip = branch.clip;
    e.clipped = branch.clipped;
    e.raycastTarget = takesPointer(o);
    e.scale = scale;
    e.zoom = below.placement.zoom;
    Vec2 pivotFraction = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    e.pivot = {e.screenRect.x + e.screenRect.width * pivotFraction.x, e.screenRect.y + e.screenRect.height * pivotFraction.y};
    e.turn = depth > 0 ? ownTurn(o) : 0.0f;
    e.depth = depth;
    // Added before its children, so a parent is drawn beneath them and the backward walk in hit()
    // meets the children first.
    elements_.push_back(e);
    if (const RectMask* m = o.getComponent<RectMask>(); m && m->enabled()) {
        // Only what lies below the object gets the narrower clip; its own entry already holds the
        // parent's. Nested masks can only shrink the area further.
        below.clip = intersection(branch.clip, e.screenRect);
        below.clipped = true;
    }
    for (size_t i = 0; i < o.childCount(); ++i) addTree(*o.child(i), canvas, rect, below, depth + 1);
}

const UiElement* UiLayout::hit(Vec2 p) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
        if (it->raycastTarget && it->screenRect.contains(p) && (!it->clipped || it->clip.contains(p))) return &*it;
    return nullptr;
}

const UiElement* UiLayout::find(const SceneObject& o) const {
    for (const UiElement& e : elements_)
        if (e.object == &o) return &e;
    return nullptr;
}

// Recurses up to the canvas and anchors each level in its parent's rectangle, matching addTree. An
// object without a RectTransform passes its parent's rectangle on unchanged.
Rect canvasRectOf(const SceneObject& o) {
    const Canvas* canvas = canvasAbove(o);
    if (!canvas) return {};
    Rect whole = canvas->canvasRect(o.world().input().screenSize());
    if (&canvas->object() == &o) return whole;
    const RectTransform* rt = o.getComponent<RectTransform>();
    if (!rt) return o.parent() ? canvasRectOf(*o.parent()) : whole;
    return rt->computeRect(o.parent() ? canvasRectOf(*o.parent()) : whole);
}

float canvasScaleOf(const SceneObject& o) {
    const Canvas* canvas = canvasAbove(o);
    return canvas ? canvas->scaleFactor(o.world().input().screenSize()) : 1.0f;
}

}  // namespace engine
