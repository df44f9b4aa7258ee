/*
 * One table ties clip names to the Modules fields, and both publishing and clearing walk it, so a
 * clip added there is handled by both. Published clips are also kept in a list, which lookups by
 * name search from the front.
 */
#include "core/SoundClips.h"

#include <utility>
#include <vector>

#include "core/Modules.h"

namespace {

struct ClipField {
    std::string_view name;
    engine::ClipRef* field;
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

// Built on first use, so it does not depend on the initialisation order of other files.
std::vector<engine::ClipRef>& Published() {
    static std::vector<engine::ClipRef> clips;
    return clips;
}

}  // namespace

// Appends without emptying the list: to replace a library, call ClearSoundClips first, or lookups
// still find the older clip of the same name.
void PublishSoundClips(const engine::ClipLibrary& library) {
    for (const ClipField& f : ClipFields()) {
        if (!library.contains(f.name)) continue;
        *f.field = library.find(f.name);
        Published().push_back(*f.field);
    }
    // This clip has no Modules field, so the list is the one place it is kept.
    if (library.contains("EatCoin")) Published().push_back(library.find("EatCoin"));
}

// The reference points into the list, so copy it if it must outlast a later publish or clear.
const engine::ClipRef& FindSoundClip(std::string_view name) {
    static const engine::ClipRef none;
    for (const engine::ClipRef& c : Published())
        if (c->name() == name) return c;
    return none;
}

void ClearSoundClips() {
    for (const ClipField& f : ClipFields()) *f.field = nullptr;
    Published().clear();
}
