/*
 * Gives automation scripts a wait-online command and adds an "online" section to the dump. The
 * helpers for the post queue, the rivals and the pages look their object up at each dump and
 * return null when it is absent. The command polls OnlineIdle, which reads the HTTP client, the
 * same post queue and the same rival loader, until the quiet has lasted long enough.
 */
#include "online/OnlineAutomation.h"

#include "core/Modules.h"
#include "online/FriendsList.h"
#include "online/LoadListEnemy.h"
#include "online/PageAchievement.h"
#include "online/RankingMultiplayer.h"
#include "online/RemoteSettings.h"
#include "online/ScorePosts.h"
#include "platform/automation/Automation.h"
#include "platform/net/HttpSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "ui/PageMainGame.h"

namespace {
engine::Json posts(engine::World& world) {
    // Looks for the object by name instead of going through ScorePosts::Of, and reports null when
    // there is no queue.
    engine::SceneObject* o = world.find(ScorePosts::kObjectName);
    auto* queue = o ? o->getComponent<ScorePosts>() : nullptr;
    if (!queue) return nullptr;
    ScorePosts::Counts c = queue->counts();
    return {{"requested", c.requested}, {"confirmed", c.confirmed}, {"sent", c.sent},   {"failed", c.failed},
            {"inFlight", c.inFlight},   {"waiting", c.waiting},     {"lastOutcome", c.lastOutcome}};
}

// "left" and "target" come from the shared state in Modules, not from the loader. "left" is the
// rival list's present length, so it can be smaller than the number first kept once rivals have
// been taken from the list.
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
    // Starts as an array, so a view without rows dumps as an empty list and not as null.
    engine::Json rows = engine::Json::array();
    for (const ScoreRow& r : view.rows) rows.push_back({r.rank, r.name, r.value});
    const bool loading = view.panelLoading && view.panelLoading->activeInHierarchy();
    engine::Json out = {{"rows", rows}, {"built", view.built()}, {"loading", loading}};
    // The key is left out for a view that has no such object, so a script must not expect it in
    // every list. activeSelf reads the object's own switch, while the loading flag above also
    // depends on the parents being active.
    if (view.ownRank) out["ownRank"] = view.ownRank->activeSelf();
    return out;
}

// Null means that no ranks are held, which a script can tell apart from ranks whose numbers are
// zero.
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
    // Each link is tested before the next is followed, so a missing page, box, panel or component
    // ends in null.
    engine::SceneObject* panel = page && page->networkBox ? page->networkBox->findDescendant("PanelRanking") : nullptr;
    auto* ranking = panel ? panel->getComponent<RankingMultiplayer>() : nullptr;
    if (!ranking) return nullptr;
    engine::Json out = list(ranking->listMultiPlayer);
    out["statusPost"] = ranking->post.statusPost;
    return out;
}
// Nothing of the score server is on its way: no request running, no post owed,
// every rival list asked for arrived.
bool OnlineIdle(engine::World& world) {
    // Avatar downloads run on this same client, so they hold the idle state back as well. A World
    // without the HTTP service has nothing running and is judged by the checks below.
    auto* http = world.system<engine::HttpSystem>();
    if (http && http->client().runningCount() > 0) return false;
    engine::SceneObject* o = world.find(ScorePosts::kObjectName);
    if (auto* queue = o ? o->getComponent<ScorePosts>() : nullptr) {
        ScorePosts::Counts c = queue->counts();
        // A waiting post may have no request running yet, so the count of running requests alone
        // is not enough.
        if (c.inFlight || c.waiting) return false;
    }
    engine::SceneObject* resources = Modules::Resolve(Modules::listResources);
    auto* loader = resources ? resources->getComponent<LoadListEnemy>() : nullptr;
    return !loader || loader->listsLoaded() >= loader->listsRequested();
}

// Replies take wall time while the fixed clock runs ahead: scripts wait for
// them by condition. A reply often sends the next request a frame or two
// later (a confirmed post asks for the lists), so the quiet must last.
void WaitOnline(engine::Automation& a, const engine::ScriptLine& line) {
    constexpr int kQuietFrames = 15;
    float seconds = 0;
    // Exactly one argument is needed: a missing one, a word or -1 ends in the usage error before
    // any wait begins, while 0 is accepted.
    if (line.argCount() != 1 || !engine::parseTextFloat(line.arg(0), seconds) || seconds < 0) return a.usageError(line);
    engine::World& world = a.world();
    int quiet = 0;
    // Counts idle checks in a row, and a busy one sets the count back to 0: after 14 idle checks
    // and one busy one, 15 more idle ones are needed.
    a.waitUntil(line, seconds, [&] { return (quiet = OnlineIdle(world) ? quiet + 1 : 0) >= kQuietFrames; }, [&] {
        return "the score server's replies are still awaited after " + std::string(line.arg(0)) + " s";
    });
}
}  // namespace

void AddOnlineAutomation(engine::Automation& automation) {
    engine::World& world = automation.world();
    automation.addCommand("wait-online", "wait-online SECONDS (until no score-server reply is awaited)", WaitOnline);
    // The provider holds the World by reference, so the World must live as long as dumps can be
    // taken.
    automation.addDumpProvider([&world](engine::Json& out) {
        out["online"] = {{"posts", posts(world)},
                         {"rivals", rivals(world)},
                         {"results", results()},
                         {"friends", friends()},
                         {"roomsRanking", roomsRanking()},
                         {"remoteSettingsReceived", SharedRemoteSettings().replies()}};
    });
}
