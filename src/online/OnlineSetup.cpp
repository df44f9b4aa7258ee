/*
 * Sets up the online side and hands out its shared parts. InstallOnline puts the settings where
 * the other code reads them and then starts the remote settings request. The remaining functions
 * supply the World's client, the common result counters and the data of a score post.
 */
#include "online/OnlineSetup.h"

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "online/FeedShare.h"
#include "online/OnlineAvatars.h"
#include "online/RemoteSettings.h"
#include "online/ScoreLinks.h"
#include "platform/device/Device.h"
#include "platform/net/HttpSystem.h"
#include "platform/scene/World.h"

void InstallOnline(engine::World& world, const OnlineSettings& settings) {
    // Set first, so the limits are in place before the remote settings request at the end uses
    // this client.
    OnlineClient(world).setLimits(settings.http);
    ScoreLinks links = MakeScoreLinks(settings.scoreServer);
    Modules::linkPost = links.linkPost;
    Modules::linkGet = links.linkGet;
    Modules::linkGetCountry = links.linkGetCountry;
    Modules::linkGetDataMultiplayer = links.linkGetDataMultiplayer;
    Modules::linkGetMissions = links.linkGetMissions;
    Modules::linkGetChallenge = links.linkGetChallenge;
    Modules::linkGetRank = links.linkGetRank;
    Modules::linkGetFriends = links.linkGetFriends;
    // The promotion server's address ends in a slash, by default and when read from the file, so
    // the path is appended as it is.
    Modules::linkChange = settings.share.promotionServer + "Others/ChangeLink.php";
    Modules::linkIconGame = settings.share.promotionServer + "Others/Icons/IconPlovermint.png";
    InstallFeedShare(settings.share);
    OnlineAvatars::Of(world).limits = settings.avatar;
    SharedRemoteSettings().Start(OnlineClient(world), settings.scoreServer, engine::Device::instance().dataDir());
}

ResultCounters& SharedResultCounters() {
    static ResultCounters counters(Modules::winNow, Modules::loseNow, Modules::failNow);
    return counters;
}

engine::HttpClient& OnlineClient(engine::World& world) {
    auto* http = world.system<engine::HttpSystem>();
    if (!http) http = &world.addSystem<engine::HttpSystem>();
    return http->client();
}

ScorePostInput CurrentScorePost() {
    // Each call uses up a post counter through NextPostSigner, so call this to send a post, not to
    // look at the values.
    return {engine::Device::instance().deviceId(), Modules::fbName, Modules::fbLinkAvatar, Modules::totalScore,
            SaveLoadData::LoadData("CodeCountry", false), NextPostSigner()};
}
