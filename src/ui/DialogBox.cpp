/*
 * Drives dialogs through animator triggers, with plain deactivation as the way out.
 */
#include "ui/DialogBox.h"

#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"

void OpenDialog(engine::SceneObject* box) {
    if (!box) return;
    box->setActive(true);
    if (auto* animator = box->getComponent<engine::Animator>()) animator->setTrigger("TriOpen");
}

void CloseDialog(engine::SceneObject* box) {
    if (!box || !box->activeSelf()) return;
    auto* animator = box->getComponent<engine::Animator>();
    // A disabled animator would not play the closing transition, and the box would stay on screen,
    // so it is switched off directly.
    if (animator && animator->isActiveAndEnabled()) animator->setTrigger("TriClose");
    else box->setActive(false);
}
