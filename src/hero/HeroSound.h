#pragma once
// Plays a short sound of the run on the shared sound players.
namespace engine {
class AudioClip;
}

// Nothing when the clip or the players are missing (headless runs, tests).
void PlayHeroSound(const engine::AudioClip* clip);
