/*
 * Routes one frame of input events to widgets, the focused field and the key commands. A press
 * looks up three targets from the topmost element hit, one each for press, click and drag, and
 * they stay fixed until the release. They are kept as handles and resolved again before each
 * callback, because an earlier callback may have closed or destroyed the object. The layout is
 * rebuilt only in frames that need it, with layoutFrame_ recording its age. Keyboard focus is
 * likewise a handle, resolved through world_.
 */
#include "platform/ui/UiSystem.h"

#include "platform/scene/World.h"
#include "platform/ui/KeyboardTarget.h"

namespace engine {
namespace {
// Widgets inherit PointerTarget beside Component, hence the cross cast. The first enabled
// component that lists the kind wins.
PointerTarget* targetOn(const SceneObject& o, unsigned kind) {
    for (const auto& c : o.components()) {
        auto* t = dynamic_cast<PointerTarget*>(c.get());
        if (t && c->enabled() && (t->pointerEvents() & kind)) return t;
    }
    return nullptr;
}
}  // namespace

PointerTarget* UiSystem::Target::find(World& world, unsigned kind) const {
    SceneObject* o = world.resolve(object);
    if (!o || !o->activeInHierarchy() || o->destroyPending()) return nullptr;  // closed or going away
    PointerTarget* t = targetOn(*o, kind);
    return t && t->acceptsPointer() ? t : nullptr;
}

// The nearest object at or above the hit that takes events of `kind`.
UiSystem::Target UiSystem::targetFrom(const UiElement* hit, unsigned kind) const {
    // Does not ask acceptsPointer(), so a widget that refuses input at the moment is still chosen
    // and absorbs the event; find() then returns nullptr instead of trying an ancestor.
    for (SceneObject* o = hit ? hit->object : nullptr; o; o = o->parent())
        if (targetOn(*o, kind)) return {o->handle()};
    return {};
}

void UiSystem::buildLayout(World& world) {
    layout_.build(world, world.input().screenSize());
    layoutFrame_ = world.time().frameCount();
}

const UiLayout& UiSystem::layout() {
    if (world_ && layoutFrame_ != world_->time().frameCount()) buildLayout(*world_);
    return layout_;
}

void UiSystem::frame(World& world, float) {
    world_ = &world;
    Input& input = world.input();
    // Events already queued (a bot's swipe) are pressed next frame, whose
    // gestures ask pointerOverUi against this frame's layout.
    if (!input.frameEvents().empty() || input.pointerHeld() || input.hasQueuedEvents()) buildLayout(world);
    for (const InputEvent& e : input.frameEvents()) {
        switch (e.type) {
            case InputEvent::Type::PointerDown: pointerDown(world, e.position); break;
            case InputEvent::Type::PointerMove: pointerMove(world, e.position); break;
            case InputEvent::Type::PointerUp: pointerUp(world, e.position); break;
            case InputEvent::Type::KeyDown: keyDown(e.key); break;
            case InputEvent::Type::Text:
                if (KeyboardTarget* f = focused()) f->onTextInput(e.text);
                break;
            case InputEvent::Type::PadDown: keys_.dispatch(e.pad, world); break;
            case InputEvent::Type::KeyUp: case InputEvent::Type::PadUp: case InputEvent::Type::FocusLost: break;
        }
    }
    // Runs after the events, so the press frame already gets a held call, while a press released
    // within the same frame gets none.
    if (pressed_)
        if (PointerTarget* t = press_.find(world, PointerTarget::kPress)) t->onPointerHeld(event(lastPosition_, {}));
}

bool UiSystem::pointerOverUi() {
    if (!world_) return false;
    const Input& in = world_->input();
    if (!in.pointerHeld() && !in.pointerReleased()) return false;
    // A layout from this frame or the one before is good enough. In frame 8, one built in frame 7
    // is kept and one from frame 6 is rebuilt.
    if (layoutFrame_ + 1 < world_->time().frameCount()) buildLayout(*world_);
    return layout_.hit(in.pressPosition()) != nullptr;
}

PointerEvent UiSystem::event(Vec2 p, Vec2 delta) const { return {p, pressPosition_, delta, pressScale_}; }

void UiSystem::pointerDown(World& world, Vec2 p) {
    if (pressed_) pointerUp(world, lastPosition_);  // a lost release: finish the old press first
    const UiElement* hit = layout_.hit(p);
    pressed_ = true;
    dragging_ = false;
    pressPosition_ = lastPosition_ = p;
    pressScale_ = hit ? hit->scale : 1.0f;
    // The three may be different objects: a button can take the click while the scroll view around
    // it takes the drag.
    press_ = targetFrom(hit, PointerTarget::kPress);
    click_ = targetFrom(hit, PointerTarget::kClick);
    drag_ = targetFrom(hit, PointerTarget::kDrag);
    // A press outside the focused field and its descendants drops the focus. This happens before
    // onPointerDown, so a target that asks for focus there keeps it.
    if (SceneObject* f = world.resolve(focus_)) {
        bool onField = hit && (hit->object == f || hit->object->isDescendantOf(*f));
        if (!onField) clearFocus();
    }
    if (PointerTarget* t = press_.find(world, PointerTarget::kPress)) t->onPointerDown(event(p, {}));
}

void UiSystem::pointerMove(World& world, Vec2 p) {
    if (!pressed_) return;
    Vec2 delta = p - lastPosition_;
    lastPosition_ = p;
    // With a threshold of 10, moves to 6, 12 and 15 from the press give nothing, then onBeginDrag
    // with delta 12, then onDrag with delta 3. Without a drag target dragging_ stays false, and a
    // click remains possible.
    if (!dragging_ && (p - pressPosition_).length() > dragThreshold) {
        if (PointerTarget* t = drag_.find(world, PointerTarget::kDrag)) {
            dragging_ = true;
            t->onBeginDrag(event(p, p - pressPosition_));
        }
    } else if (dragging_) {
        if (PointerTarget* t = drag_.find(world, PointerTarget::kDrag)) t->onDrag(event(p, delta));
    }
}

void UiSystem::pointerUp(World& world, Vec2 p) {
    if (!pressed_) return;
    // The release may come at a new position; routing it as a move first lets it start or finish a
    // drag before the click is decided.
    if (p != lastPosition_) pointerMove(world, p);
    pressed_ = false;
    if (PointerTarget* t = press_.find(world, PointerTarget::kPress)) t->onPointerUp(event(p, {}));
    if (dragging_) {
        if (PointerTarget* t = drag_.find(world, PointerTarget::kDrag)) t->onEndDrag(event(p, {}));
    } else if (click_.object && targetFrom(layout_.hit(p), PointerTarget::kClick).object == click_.object) {
        if (PointerTarget* t = click_.find(world, PointerTarget::kClick)) t->onPointerClick(event(p, {}));
    }
    dragging_ = false;
    press_ = click_ = drag_ = {};
}

void UiSystem::keyDown(Key key) {
    // The focused field is asked first, and a key it reports as handled never reaches the
    // commands.
    if (KeyboardTarget* f = focused(); f && f->onKey(key)) return;
    keys_.dispatch(key, *world_);
}

void UiSystem::focus(Component& c) {
    if (focus_ == c.object().handle()) return;
    // The old field is told while world_ still refers to its own world. Setting world_ afterwards
    // lets focus work before the first frame has run.
    clearFocus();
    world_ = &c.world();
    focus_ = c.object().handle();
}

void UiSystem::clearFocus() {
    KeyboardTarget* f = focused();
    // Emptied before the callback, so the field already reads as unfocused inside onFocusLost; its
    // pointer has to be fetched first, since focused() depends on the handle.
    focus_ = {};
    if (f) f->onFocusLost();
}

bool UiSystem::hasFocus(const Component& c) const { return focus_ == c.object().handle(); }

KeyboardTarget* UiSystem::focused() const {
    SceneObject* o = world_ ? world_->resolve(focus_) : nullptr;
    if (!o || !o->activeInHierarchy()) return nullptr;
    for (const auto& c : o->components())
        if (auto* k = dynamic_cast<KeyboardTarget*>(c.get())) return k;
    return nullptr;
}

}  // namespace engine
