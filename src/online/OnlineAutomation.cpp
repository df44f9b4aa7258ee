#include "online/OnlineAutomation.h"

#include "core/Modules.h"
#include "online/FriendsList.h"
#include "online/LoadListEnemy.h"
#include "online/PageAchievement.h"
#include "online/RankingMultiplayer.h"
#include "online/RemoteSettings.h"
#include "online/ScorePosts.h"
#include "platform/automation/Automation.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "ui/PageMainGame.h"

namespace {
engine::Json posts(engine::World& world) {
    engine::SceneObject* o = world.find(ScorePosts::kObjectName);
    auto* queue = o ? o->getComponent<ScorePosts>() : nullptr;
    if (!queue) return nullptr;
    ScorePosts::Counts c = queue->counts();
    return {{"requested", c.requested}, {"confirmed", c.confirmed}, {"sent", c.sent},   {"failed", c.failed},
            {"inFlight", c.inFlight},   {"waiting", c.waiting},     {"lastOutcome", c.lastOutcome}};
}

engine::Json rivals(engine::World&) {
    engine::SceneObject* o = Modules::Resolve(Modules::listResources);
    auto* loader = o ? o->getComponent<LoadListEnemy>() : nullptr;
    if (!loader) return nullptr;
    return {{"statusPost", loader->post.statusPost},
            {"listsRequested", loader->listsRequested()},
            {"listsLoaded", loader->listsLoaded()},
            {"left", Modules::fbHighScore.size()},
            {"target", Modules::totalScoreNow}};
}
engine::Json list(const TopListView& view) {
    engine::Json rows = engine::Json::array();
    for (const ScoreRow& r : view.rows) rows.push_back({r.rank, r.name, r.value});
    const bool loading = view.panelLoading && view.panelLoading->activeInHierarchy();
    engine::Json out = {{"rows", rows}, {"built", view.built()}, {"loading", loading}};
    if (view.ownRank) out["ownRank"] = view.ownRank->activeSelf();
    return out;
}

engine::Json ranks(const std::optional<PlayerRanks>& r) {
    if (!r) return nullptr;
    return {{"world", r->world}, {"country", r->country}, {"multiplayer", r->multiplayer}, {"score", r->score},
            {"wins", r->wins}};
}

engine::Json friends() {
    engine::Json out = engine::Json::array();
    for (const Friend& f : SharedFriends().friends()) out.push_back({f.name, f.score});
    return out;
}

engine::Json results() {
    PageAchievement* page = PageAchievement::Find();
    if (!page) return nullptr;
    return {{"tab", page->shownTab()},
            {"statusPost", page->post.statusPost},
            {"country", list(page->listCountry)},
            {"world", list(page->listWorld)},
            {"multiplayer", list(page->listMultiplayer)},
            {"friends", list(page->listFriend)},
            {"ranks", ranks(page->ranks())}};
}

// The rooms dialog's ranking panel, once the dialog exists.
engine::Json roomsRanking() {
    PageMainGame* page = PageMainGame::Find();
    engine::SceneObject* panel = page && page->networkBox ? page->networkBox->findDescendant("PanelRanking") : nullptr;
    auto* ranking = panel ? panel->getComponent<RankingMultiplayer>() : nullptr;
    if (!ranking) return nullptr;
    engine::Json out = list(ranking->listMultiPlayer);
    out["statusPost"] = ranking->post.statusPost;
    return out;
}
}  // namespace

void AddOnlineAutomation(engine::Automation& automation) {
    engine::World& world = automation.world();
    automation.addDumpProvider([&world](engine::Json& out) {
        out["online"] = {{"posts", posts(world)},
                         {"rivals", rivals(world)},
                         {"results", results()},
                         {"friends", friends()},
                         {"roomsRanking", roomsRanking()},
                         {"remoteSettingsReceived", SharedRemoteSettings().replies()}};
    });
}
