/*
 * Runs as a chain of delayed calls: onStart schedules the first PlayAnimation, and each one
 * schedules the next after a newly drawn delay.
 */
#include "effects/CallAniRandom.h"

#include "core/Modules.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"

void CallAniRandom::RegisterOperations(engine::Operations<CallAniRandom>& ops) {
    ops.add("PlayAnimation", &CallAniRandom::PlayAnimation);
}

void CallAniRandom::onStart() { ScheduleNext(); }

void CallAniRandom::onCloned(const engine::CloneMap& map) { map.remap(myAnimator); }

void CallAniRandom::PlayAnimation() {
    const engine::SceneObject* parent = object().parent();
    const engine::SceneObject* main = Modules::Resolve(Modules::containMainGame);
    // A missing parent or main page counts as not showing.
    bool showing = object().activeSelf() && parent && parent->activeSelf() && main && main->activeSelf();
    if (showing && myAnimator) myAnimator->setTrigger(nameTrigger);
    // Scheduled even when the trigger was skipped; otherwise one try while hidden would end the
    // chain.
    ScheduleNext();
}

void CallAniRandom::ScheduleNext() { invoke("PlayAnimation", engine::Random::global().range(timeRandom.x, timeRandom.y)); }
