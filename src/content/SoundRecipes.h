#pragma once
// Every sound of the game, synthesised at start-up: the menu/run music loop,
// the bonus-road loop, and the one-shot cues (swipes, crashes, power-ups,
// dialogs, the coin, the chaser's siren near and far).
#include <string_view>
#include <vector>

#include "platform/audio/ClipLibrary.h"

namespace content {

// The clip names, as the game's sound fields and the coin ("EatCoin") name them.
const std::vector<std::string_view>& SoundClipNames();
// Makes every clip into `library`.
void BuildSoundClips(engine::ClipLibrary& library);

// The two music loops (MusicRecipes.cpp) and the one-shot cues (EffectRecipes.cpp).
engine::ClipRef MakeMenuMusic();
engine::ClipRef MakeBonusRoadMusic();
engine::ClipRef MakeEffect(std::string_view name);

}  // namespace content
