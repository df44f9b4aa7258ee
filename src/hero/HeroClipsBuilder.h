#pragma once
// Makes every clip a hero template names and fills its clip fields.
#include "hero/HeroClips.h"

namespace engine {
class Animation;
}

namespace content {

void AddHeroClips(engine::Animation& player, HeroClips& clips);

}  // namespace content
