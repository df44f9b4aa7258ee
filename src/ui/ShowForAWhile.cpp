/*
 * Restarts a timed message whenever its object is enabled, with a fresh hide timer, scale and
 * tweens.
 */
#include "ui/ShowForAWhile.h"

#include "platform/anim/TweenSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

void ShowForAWhile::RegisterOperations(engine::Operations<ShowForAWhile>& ops) { ops.add("Hide", &ShowForAWhile::Hide); }

void ShowForAWhile::onEnable() {
    // A timer left from an earlier showing would hide this one too soon.
    cancelInvoke("Hide");
    if (showSeconds > 0) invoke("Hide", showSeconds);
    auto* tweens = world().system<engine::TweenSystem>();
    if (!tweens) return;
    tweens->cancelAll(object());
    // A punch cancelled halfway can leave another scale behind.
    transform().setLocalScale({1, 1, 1});
    if (punch > 0) tweens->punchScale(object(), {punch, punch, 0}, 0.3f);
    if (rise != 0) tweens->moveTo(object(), transform().localPosition() + engine::Vec3{0, rise, 0}, riseSeconds);
}

void ShowForAWhile::Hide() { object().setActive(false); }
