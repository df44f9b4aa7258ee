#include "online/OnlineAutomation.h"

#include "core/Modules.h"
#include "online/LoadListEnemy.h"
#include "online/PageAchievement.h"
#include "online/RemoteSettings.h"
#include "online/ScorePosts.h"
#include "platform/automation/Automation.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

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
    return {{"rows", rows}, {"built", view.built()}, {"loading", loading}};
}

engine::Json results() {
    PageAchievement* page = PageAchievement::Find();
    if (!page) return nullptr;
    return {{"tab", page->shownTab()},
            {"statusPost", page->post.statusPost},
            {"country", list(page->listCountry)},
            {"world", list(page->listWorld)},
            {"multiplayer", list(page->listMultiplayer)}};
}
}  // namespace

void AddOnlineAutomation(engine::Automation& automation) {
    engine::World& world = automation.world();
    automation.addDumpProvider([&world](engine::Json& out) {
        out["online"] = {{"posts", posts(world)},
                         {"rivals", rivals(world)},
                         {"results", results()},
                         {"remoteSettingsReceived", SharedRemoteSettings().replies()}};
    });
}
