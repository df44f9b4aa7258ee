#include "core/RunFeedback.h"

#include "core/Modules.h"
#include "core/SoundClips.h"

void RunFeedback::PlayClip(const std::string& clipName) { Modules::PlayAudioClipFree(FindSoundClip(clipName)); }

void RunFeedback::PlayCoin() { Modules::PlayAudioClipFree(FindSoundClip(kCoinClip), true); }

// Pickups other than coins share the coin's chime at its natural pitch.
void RunFeedback::PlayItem() { Modules::PlayAudioClipFree(FindSoundClip(kCoinClip)); }

void RunFeedback::ShowMessageBonusRoad(int type) { Modules::ShowMessageBonusRoad(type); }
