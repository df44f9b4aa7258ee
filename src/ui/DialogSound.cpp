/*
 * Plays a clip on the dialog's first idle audio source, or on its first source when all are busy.
 * An empty clip, action volume below 1 or a dialog without a source leaves everything as it was.
 */
#include "ui/DialogSound.h"

#include "core/Modules.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"

void PlayDialogSound(engine::SceneObject& dialog, const engine::ClipRef& clip) {
    if (!clip || Modules::volumeAction < 1) return;
    engine::AudioSource* chosen = nullptr;
    for (const auto& c : dialog.components())
        if (auto* player = dynamic_cast<engine::AudioSource*>(c.get())) {
            if (!chosen) chosen = player;  // all busy: the first one is cut
            if (!player->isPlaying()) {
                chosen = player;
                break;
            }
        }
    if (!chosen) return;
    chosen->clip = clip;
    chosen->play();
}
