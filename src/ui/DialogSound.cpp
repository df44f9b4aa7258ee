#include "ui/DialogSound.h"

#include "core/Modules.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"

void PlayDialogSound(engine::SceneObject& dialog, const engine::ClipRef& clip) {
    auto* player = dialog.getComponent<engine::AudioSource>();
    if (!player || !clip || Modules::volumeAction < 1) return;
    player->clip = clip;
    player->play();
}
