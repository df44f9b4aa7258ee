/*
 * Copies the resources configured in the scene into the shared record when the component starts;
 * until then the icon and picture names there are empty. A missing clip library costs only the
 * sound, as the rest is still published.
 */
#include "core/ListResourcesGame.h"

#include "core/Modules.h"
#include "core/SoundClips.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

void ListResourcesGame::onStart() {
    if (clips) PublishSoundClips(*clips);
    else engine::logWarn("ListResourcesGame on '{}' has no clip library; the game stays silent", object().name());
    Modules::listIconItem = listIconItem;
    Modules::listIconBonus = listIconBonus;
    Modules::listMissions = listMissions;
    Modules::listChallenge = listChallenge;
    Modules::iconHeadStart = iconHeadStart;
    Modules::iconScoreBooster = iconScoreBooster;
    Modules::iconAvatarNull = iconAvatarNull;
    world().time().setTargetFrameRate(kTargetFrameRate);
}
