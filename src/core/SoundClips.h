#pragma once
// The game's shared sound clips, published once at start-up into the clip
// fields of Modules; the coin's "EatCoin" and the obstacles' own clips are
// found here by name.
#include <string_view>

#include "platform/audio/ClipLibrary.h"

// Fills every Modules clip field that `library` has a clip for; missing clips
// stay null and play nothing.
void PublishSoundClips(const engine::ClipLibrary& library);
// A published clip by name; null when there is none.
const engine::ClipRef& FindSoundClip(std::string_view name);
// Forgets every published clip and empties the Modules fields (end of the process, tests).
void ClearSoundClips();
