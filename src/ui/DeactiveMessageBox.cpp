/*
 * Offers, under a registered name, an operation that switches off the component's own object.
 */
#include "ui/DeactiveMessageBox.h"

#include "platform/scene/SceneObject.h"

void DeactiveMessageBox::RegisterOperations(engine::Operations<DeactiveMessageBox>& ops) {
    ops.add("DeactiveBox", &DeactiveMessageBox::DeactiveBox);
}

void DeactiveMessageBox::DeactiveBox() { object().setActive(false); }
