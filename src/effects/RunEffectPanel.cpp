/*
 * Fires the animator's triggers and times the panel's removal. With startOpen off it neither opens
 * nor removes itself. CallClose only starts the closing animation and removes nothing.
 */
#include "effects/RunEffectPanel.h"

#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"

void RunEffectPanel::RegisterOperations(engine::Operations<RunEffectPanel>& ops) {
    ops.add("CallClose", &RunEffectPanel::CallClose);
}

void RunEffectPanel::onStart() {
    if (!startOpen) return;
    if (auto* animator = object().getComponent<engine::Animator>()) animator->setTrigger("TriOpen");
    object().destroy(timeRun);
}

void RunEffectPanel::CallClose() {
    if (auto* animator = object().getComponent<engine::Animator>()) animator->setTrigger("TriClose");
}
