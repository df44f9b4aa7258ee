#include "core/SoundClips.h"

#include <utility>
#include <vector>

#include "core/Modules.h"

namespace {

struct ClipField {
    std::string_view name;
    const engine::AudioClip** field;
};

const std::vector<ClipField>& ClipFields() {
    using M = Modules;
    static const std::vector<ClipField> kFields{
        {"audioBackgrond", &M::audioBackgrond},     {"audioRoadBonus", &M::audioRoadBonus},
        {"audioButton", &M::audioButton},           {"audioTapPlay", &M::audioTapPlay},
        {"audioOpenBox", &M::audioOpenBox},         {"audioSwipeMove", &M::audioSwipeMove},
        {"audioSwipeUp", &M::audioSwipeUp},         {"audioSwipeDown", &M::audioSwipeDown},
        {"audioUpSkis", &M::audioUpSkis},           {"audioCollider", &M::audioCollider},
        {"audioColliderDie", &M::audioColliderDie}, {"audioSurprise", &M::audioSurprise},
        {"audioShowMessage", &M::audioShowMessage}, {"audioRocket", &M::audioRocket},
        {"audioCable", &M::audioCable},             {"audioTrapoline", &M::audioTrapoline},
        {"audioBrokenGlass", &M::audioBrokenGlass}, {"audioParReborn", &M::audioParReborn},
        {"audioParColSkis", &M::audioParColSkis},   {"audioBonusText", &M::audioBonusText},
        {"audioEatBonusBox", &M::audioEatBonusBox}, {"audioPoStart", &M::audioPoStart},
        {"audioPoNear", &M::audioPoNear},           {"audioPoFar", &M::audioPoFar},
    };
    return kFields;
}

std::vector<engine::ClipRef>& Published() {
    static std::vector<engine::ClipRef> clips;
    return clips;
}

}  // namespace

void PublishSoundClips(const engine::ClipLibrary& library) {
    for (const ClipField& f : ClipFields()) {
        if (!library.contains(f.name)) continue;
        engine::ClipRef clip = library.find(f.name);
        *f.field = clip.get();
        Published().push_back(std::move(clip));
    }
    if (library.contains("EatCoin")) Published().push_back(library.find("EatCoin"));
}

const engine::ClipRef& SharedClip(const engine::AudioClip* clip) {
    static const engine::ClipRef none;
    if (!clip) return none;
    for (const engine::ClipRef& c : Published())
        if (c.get() == clip) return c;
    return none;
}

const engine::AudioClip* FindSoundClip(std::string_view name) {
    for (const engine::ClipRef& c : Published())
        if (c->name() == name) return c.get();
    return nullptr;
}

void ClearSoundClips() {
    for (const ClipField& f : ClipFields()) *f.field = nullptr;
    Published().clear();
}
