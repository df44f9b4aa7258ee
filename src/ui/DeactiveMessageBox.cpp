#include "ui/DeactiveMessageBox.h"

#include "core/Modules.h"
#include "platform/scene/SceneObject.h"
#include "ui/DialogSound.h"

void DeactiveMessageBox::RegisterOperations(engine::Operations<DeactiveMessageBox>& ops) {
    ops.add("PlayAudioShow", &DeactiveMessageBox::PlayAudioShow);
    ops.add("DeactiveBox", &DeactiveMessageBox::DeactiveBox);
}

void DeactiveMessageBox::PlayAudioShow() { PlayDialogSound(object(), Modules::audioShowMessage); }

void DeactiveMessageBox::DeactiveBox() { object().setActive(false); }
