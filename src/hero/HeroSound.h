#pragma once
// Plays a short sound of the run on the shared sound players.
#include "platform/audio/AudioClip.h"

// Nothing when the clip or the players are missing (headless runs, tests).
void PlayHeroSound(const engine::ClipRef& clip);
