/*
 * Passes each feedback call straight on: clips are looked up by name and handed to Modules,
 * avatars go to the shared loader, and no state is kept here.
 */
#include "track/RunFeedback.h"

#include "core/AvatarImages.h"
#include "core/Modules.h"
#include "core/SoundClips.h"
#include "platform/core/ServiceSlot.h"

void RunFeedback::PlayClip(const std::string& clipName) { Modules::PlayAudioClipFree(FindSoundClip(clipName)); }

// The extra true is what sets a coin apart from PlayItem, which plays the same clip.
void RunFeedback::PlayCoin() { Modules::PlayAudioClipFree(FindSoundClip(kCoinClip), true); }

// Pickups other than coins share the coin's chime at its natural pitch.
void RunFeedback::PlayItem() { Modules::PlayAudioClipFree(FindSoundClip(kCoinClip)); }

void RunFeedback::ShowMessageBonusRoad(int type) { Modules::ShowMessageBonusRoad(type); }

void RunFeedback::LoadAvatar(const std::string& url, engine::Handle imageObject) {
    engine::ServiceSlot<AvatarImages>::get().LoadAvatar(url, imageObject);
}
