#pragma once
// Plays a dialog's cue (its opening sound, its buttons) on the dialog's own
// sound player, only while the game sounds are on.
#include "platform/audio/AudioClip.h"

namespace engine {
class SceneObject;
}

void PlayDialogSound(engine::SceneObject& dialog, const engine::ClipRef& clip);
