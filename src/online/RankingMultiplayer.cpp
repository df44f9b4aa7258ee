/*
 * Loads the multiplayer ranking of its owner. StartLoadRanking asks for a fresh score post,
 * PostDataMultiplayer waits for it by calling itself each second, and GetDataMultiplayer then
 * requests the list and the player's own place side by side, in either order of arrival.
 */
#include "online/RankingMultiplayer.h"

#include "core/Modules.h"
#include "online/FriendsList.h"
#include "online/GetRank.h"
#include "online/GetScore.h"
#include "online/OnlineSetup.h"
#include "platform/device/Device.h"

void RankingMultiplayer::RegisterOperations(engine::Operations<RankingMultiplayer>& ops) {
    ops.add("PostDataMultiplayer", &RankingMultiplayer::PostDataMultiplayer);
}

// Stops a pending re-check of the post.
void RankingMultiplayer::onDisable() { cancelInvoke(); }

void RankingMultiplayer::StartLoadRanking() {
    listMultiPlayer.ShowLoadingIfEmpty();
    // Forgets the last confirmation, so the ranking waits for the new post. It has to precede
    // PostScore, as it wipes the ticket too.
    post.Clear();
    PostScore();
    PostDataMultiplayer();
}

void RankingMultiplayer::PostScore() { post.Post(world()); }

void RankingMultiplayer::PostDataMultiplayer() {
    if (post.Ready(*this, "PostDataMultiplayer")) GetDataMultiplayer();
}

void RankingMultiplayer::GetDataMultiplayer() {
    const RequestTiming timing{Modules::requestTime, Modules::maxTime};
    engine::HttpClient& client = OnlineClient(world());
    const uint64_t request = listMultiPlayer.NextRequest();
    startRoutine(::GetDataMultiplayer(
        client, Modules::linkGetDataMultiplayer,
        [this, request](const ScoreList& list) { startRoutine(listMultiPlayer.Build(*this, list, request, true)); }, timing,
        true));
    startRoutine(::GetRank(client, Modules::linkGetRank, engine::Device::instance().deviceId(),
                           [this](std::optional<PlayerRanks> ranks) {
                               // Without ranks the rows and the place shown stay as they are.
                               if (!ranks) return;
                               SharedFriends().SetOwnTag(ranks->tag);
                               listMultiPlayer.RefreshRows();
                               listMultiPlayer.ShowOwnRank(ranks->multiplayer, ranks->wins);
                           },
                           timing));
}
