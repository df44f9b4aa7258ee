#pragma once
// Plays a dialog's cues (its opening sound, its buttons) on the dialog's own
// sound players, only while the game sounds are on. A cue takes a player that
// is not playing, so the button's click and the opening sound overlap.
#include "platform/audio/AudioClip.h"

namespace engine {
class SceneObject;
}

void PlayDialogSound(engine::SceneObject& dialog, const engine::ClipRef& clip);
