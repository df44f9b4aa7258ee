#include "ui/DeactiveMessageBox.h"

#include "core/Modules.h"
#include "platform/scene/SceneObject.h"

void DeactiveMessageBox::RegisterOperations(engine::Operations<DeactiveMessageBox>& ops) {
    ops.add("PlayAudioShow", &DeactiveMessageBox::PlayAudioShow);
    ops.add("DeactiveBox", &DeactiveMessageBox::DeactiveBox);
}

void DeactiveMessageBox::PlayAudioShow() { Modules::PlayAudioClipFree(Modules::audioShowMessage); }

void DeactiveMessageBox::DeactiveBox() { object().setActive(false); }
