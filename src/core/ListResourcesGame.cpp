#include "core/ListResourcesGame.h"

#include <utility>

#include "core/Modules.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace {

// Each shared clip field of the record, under the name the clip library gives the clip.
const std::pair<const char*, engine::ClipRef*> kClipFields[] = {
    {"audioBackgrond", &Modules::audioBackgrond},     {"audioRoadBonus", &Modules::audioRoadBonus},
    {"audioButton", &Modules::audioButton},           {"audioTapPlay", &Modules::audioTapPlay},
    {"audioOpenBox", &Modules::audioOpenBox},         {"audioSwipeMove", &Modules::audioSwipeMove},
    {"audioSwipeUp", &Modules::audioSwipeUp},         {"audioSwipeDown", &Modules::audioSwipeDown},
    {"audioUpSkis", &Modules::audioUpSkis},           {"audioCollider", &Modules::audioCollider},
    {"audioColliderDie", &Modules::audioColliderDie}, {"audioSurprise", &Modules::audioSurprise},
    {"audioShowMessage", &Modules::audioShowMessage}, {"audioRocket", &Modules::audioRocket},
    {"audioCable", &Modules::audioCable},             {"audioTrapoline", &Modules::audioTrapoline},
    {"audioBrokenGlass", &Modules::audioBrokenGlass}, {"audioParReborn", &Modules::audioParReborn},
    {"audioParColSkis", &Modules::audioParColSkis},   {"audioBonusText", &Modules::audioBonusText},
    {"audioEatBonusBox", &Modules::audioEatBonusBox}, {"audioPoStart", &Modules::audioPoStart},
    {"audioPoNear", &Modules::audioPoNear},           {"audioPoFar", &Modules::audioPoFar},
};
}  // namespace

void ListResourcesGame::onStart() {
    if (!clips) engine::logWarn("ListResourcesGame on '{}' has no clip library; the game stays silent", object().name());
    for (auto [name, field] : kClipFields) *field = clips ? clips->find(name) : nullptr;
    Modules::listIconItem = listIconItem;
    Modules::listIconBonus = listIconBonus;
    Modules::listMissions = listMissions;
    Modules::listChallenge = listChallenge;
    Modules::iconHeadStart = iconHeadStart;
    Modules::iconScoreBooster = iconScoreBooster;
    Modules::iconAvatarNull = iconAvatarNull;
    world().time().setTargetFrameRate(kTargetFrameRate);
}
