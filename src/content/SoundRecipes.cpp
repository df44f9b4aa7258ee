/*
 * Fills the clip library by running a fixed list of names through the recipes. Two names lead to
 * the music loops and the others to MakeEffect. A name without a recipe is logged and skipped, so
 * the remaining clips are still made; a new cue needs both an entry in the list and a recipe.
 */
#include "content/SoundRecipes.h"

#include "platform/core/Log.h"

namespace content {

const std::vector<std::string_view>& SoundClipNames() {
    // BuildSoundClips compares "audioBackgrond" and "audioRoadBonus" again, letter by letter.
    // Respelling one here alone would send it to MakeEffect.
    static const std::vector<std::string_view> kNames{
        "audioBackgrond", "audioRoadBonus",   "audioButton",    "audioTapPlay",   "audioOpenBox",
        "audioSwipeMove", "audioSwipeUp",     "audioSwipeDown", "audioUpSkis",    "audioCollider",
        "audioColliderDie", "audioSurprise",  "audioShowMessage", "audioRocket",  "audioCable",
        "audioTrapoline", "audioBrokenGlass", "audioParReborn", "audioParColSkis", "audioBonusText",
        "audioEatBonusBox", "audioPoStart",   "audioPoNear",    "audioPoFar",     "EatCoin",
    };
    return kNames;
}

void BuildSoundClips(engine::ClipLibrary& library) {
    for (std::string_view name : SoundClipNames()) {
        engine::ClipRef clip = name == "audioBackgrond" ? MakeMenuMusic()
                               : name == "audioRoadBonus" ? MakeBonusRoadMusic()
                                                          : MakeEffect(name);
        if (!clip) {
            engine::logError("sounds: no recipe makes '{}'; it stays silent", name);
            continue;
        }
        library.add(std::move(clip));
    }
}

}  // namespace content
