/*
 * Runs tweens from one list that frame() walks once per call: wait out the delay, record the start
 * value, then ease towards the end value. The public starters fill a Tween and pass it through
 * add(), which gives it an id and its options. Removal goes through the cancelled flag, set by
 * cancelling, finishing or a lost object, and frame() erases flagged entries after the walk.
 * Update callbacks run during the walk and completion callbacks after it, so tweens_ must not grow
 * or shrink while ticking_ is set.
 */
#include "platform/anim/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/math/MathUtil.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace engine {

// Ids start at 1, so 0 never names a tween made here. While frame() walks tweens_, a push there
// could move the elements it refers to, so new tweens wait in added_.
TweenSystem::TweenId TweenSystem::add(Tween t, const TweenOptions& options) {
    t.id = nextId_++;
    t.delay = std::max(0.0f, options.delay);
    t.ease = options.ease;
    t.unscaled = options.unscaled;
    t.onComplete = options.onComplete;
    // A negative duration becomes 0, which finishes on the first tick after the delay.
    t.duration = std::max(0.0f, t.duration);
    (ticking_ ? added_ : tweens_).push_back(std::move(t));
    return nextId_ - 1;
}

TweenSystem::TweenId TweenSystem::onObject(Kind kind, SceneObject& o, Vec3 v, const Quat& q, float seconds,
                                           const TweenOptions& options) {
    Tween t;
    t.kind = kind;
    t.target = o.handle();
    t.toV = v;
    t.toQ = q;
    t.duration = seconds;
    return add(std::move(t), options);
}

TweenSystem::TweenId TweenSystem::moveTo(SceneObject& o, Vec3 target, float seconds, TweenOptions options) {
    return onObject(Kind::Move, o, target, {}, seconds, options);
}

TweenSystem::TweenId TweenSystem::rotateTo(SceneObject& o, const Quat& target, float seconds, TweenOptions options) {
    return onObject(Kind::Rotate, o, {}, target, seconds, options);
}

TweenSystem::TweenId TweenSystem::scaleTo(SceneObject& o, Vec3 target, float seconds, TweenOptions options) {
    return onObject(Kind::Scale, o, target, {}, seconds, options);
}

TweenSystem::TweenId TweenSystem::punchScale(SceneObject& o, Vec3 amount, float seconds, TweenOptions options) {
    return onObject(Kind::Punch, o, amount, {}, seconds, options);
}

TweenSystem::TweenId TweenSystem::value(float from, float to, float seconds, std::function<void(float)> onUpdate,
                                        TweenOptions options) {
    Tween t;
    t.kind = Kind::Value;
    t.fromV = {from, 0, 0};
    t.toV = {to, 0, 0};
    t.duration = seconds;
    t.onValue = std::move(onUpdate);
    return add(std::move(t), options);
}

TweenSystem::TweenId TweenSystem::color(Color from, Color to, float seconds, std::function<void(Color)> onUpdate,
                                        TweenOptions options) {
    Tween t;
    t.kind = Kind::Colour;
    t.fromC = from;
    t.toC = to;
    t.duration = seconds;
    t.onColour = std::move(onUpdate);
    return add(std::move(t), options);
}

// Only flags the tween, as an update callback may call this in the middle of frame(). An unknown
// id does nothing, and count() can include a cancelled tween until the next erase.
void TweenSystem::cancel(TweenId id) {
    for (auto* list : {&tweens_, &added_})
        for (Tween& t : *list)
            if (t.id == id) t.cancelled = true;
}

void TweenSystem::cancelAll(const SceneObject& o) {
    for (auto* list : {&tweens_, &added_})
        for (Tween& t : *list)
            if (t.target == o.handle()) t.cancelled = true;
}

bool TweenSystem::isRunning(TweenId id) const {
    for (auto* list : {&tweens_, &added_})
        for (const Tween& t : *list)
            if (t.id == id && !t.cancelled) return true;
    return false;
}

void TweenSystem::begin(Tween& t, SceneObject* o) {
    t.started = true;
    // Value and colour tweens have no object; their start was given by the caller.
    if (!o) return;
    Transform& tr = o->transform();
    if (t.kind == Kind::Move) t.fromV = tr.localPosition();
    if (t.kind == Kind::Scale || t.kind == Kind::Punch) t.fromV = tr.localScale();
    if (t.kind == Kind::Rotate) t.fromQ = tr.localRotation();
}

void TweenSystem::apply(Tween& t, SceneObject* o, float progress) {
    float e = applyEase(t.ease, progress);
    switch (t.kind) {
        case Kind::Move: o->transform().setLocalPosition(lerp(t.fromV, t.toV, e)); break;
        case Kind::Scale: o->transform().setLocalScale(lerp(t.fromV, t.toV, e)); break;
        case Kind::Rotate: o->transform().setLocalRotation(slerp(t.fromQ, t.toQ, e)); break;
        // Here toV is an amount added to the start scale, and the ease is not used. The factor is
        // about 0.83 at progress 1/6, -0.5 at 1/2 and 0.17 at 5/6.
        case Kind::Punch: {
            // A sine swing that fades out: out, back past the start, and home.
            float wobble = progress >= 1 ? 0.0f : std::sin(progress * 2 * std::numbers::pi_v<float> * 1.5f) * (1 - progress);
            o->transform().setLocalScale(t.fromV + t.toV * wobble);
            break;
        }
        case Kind::Value:
            if (t.onValue) t.onValue(lerp(t.fromV.x, t.toV.x, e));
            break;
        case Kind::Colour:
            if (t.onColour) t.onColour(lerp(t.fromC, t.toC, e));
            break;
    }
}

void TweenSystem::frame(World& world, float deltaSeconds) {
    float unscaled = world.time().unscaledDeltaTime();
    ticking_ = true;
    for (Tween& t : tweens_) {
        if (t.cancelled) continue;
        bool needsObject = t.kind != Kind::Value && t.kind != Kind::Colour;
        SceneObject* o = needsObject ? world.resolve(t.target) : nullptr;
        if (needsObject && !o) {
            t.cancelled = true;  // its object is gone
            continue;
        }
        float dt = t.unscaled ? unscaled : deltaSeconds;
        if (t.delay > 0) {
            t.delay -= dt;
            if (t.delay > 0) continue;
            // Time left over after the delay counts towards the tween: a delay of 0.1 with a step
            // of 0.25 starts it 0.15 in.
            dt = -t.delay;
            t.delay = 0;
        }
        if (!t.started) begin(t, o);
        t.elapsed += dt;
        float progress = t.duration > 0 ? std::min(1.0f, t.elapsed / t.duration) : 1.0f;
        apply(t, o, progress);
        if (progress >= 1.0f) {
            t.cancelled = true;
            // Moved out because the tween is erased below, before the callback runs.
            if (t.onComplete) finished_.push_back(std::move(t.onComplete));
        }
    }
    ticking_ = false;
    std::erase_if(tweens_, [](const Tween& t) { return t.cancelled; });
    // Joined after the walk, so these get their first tick in the next frame.
    for (Tween& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
    // Callbacks run last, so they may start or cancel tweens freely.
    std::vector<std::function<void()>> done;
    done.swap(finished_);
    for (auto& f : done) f();
}

}  // namespace engine
