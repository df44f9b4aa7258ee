#include "ui/DialogBox.h"

#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"

// A dialog opened from another one goes over it: drawn on top, it takes the taps.
// A trigger stays set until a transition takes it: each way clears the other's,
// so a second close tapped during the closing transition cannot close the next opening.
void OpenDialog(engine::SceneObject* box) {
    if (!box) return;
    box->setAsLastSibling();
    box->setActive(true);
    if (auto* animator = box->getComponent<engine::Animator>()) {
        animator->resetTrigger("TriClose");
        animator->setTrigger("TriOpen");
    }
}

void CloseDialog(engine::SceneObject* box) {
    if (!box || !box->activeSelf()) return;
    auto* animator = box->getComponent<engine::Animator>();
    if (animator && animator->isActiveAndEnabled()) {
        animator->resetTrigger("TriOpen");
        animator->setTrigger("TriClose");
    } else {
        box->setActive(false);
    }
}
