#pragma once
// The game's shared sound clips: published once at start-up into the clip
// fields of Modules (which hold plain pointers), and kept alive here so the
// audio device can keep their buffers for the whole run.
#include <string_view>

#include "platform/audio/ClipLibrary.h"

// Fills every Modules clip field that `library` has a clip for; missing clips
// stay null and play nothing.
void PublishSoundClips(const engine::ClipLibrary& library);
// The owning reference to a published clip; null for an unknown or null clip.
const engine::ClipRef& SharedClip(const engine::AudioClip* clip);
// A published clip by name (e.g. the coin's "EatCoin"); null when there is none.
const engine::AudioClip* FindSoundClip(std::string_view name);
// Forgets every published clip and empties the Modules fields (end of the process, tests).
void ClearSoundClips();
