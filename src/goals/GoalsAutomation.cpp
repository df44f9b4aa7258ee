/*
 * Registers one command and one dump provider with the automation. The provider builds its JSON
 * anew for each dump from the shared Modules fields, the installed RunGoals service and the live
 * scene, and only reads them. The command waits on the mission and challenge controllers of the
 * main page, which the dialog part of the dump finds through the same lookup.
 */
#include "goals/GoalsAutomation.h"

#include <nlohmann/json.hpp>

#include "core/Modules.h"
#include "goals/ChallengeController.h"
#include "goals/GoalProgress.h"
#include "goals/MissionsController.h"
#include "platform/automation/Automation.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Takes a pointer to member so both counters share one lookup; gives 0 when the installed service
// is not a GoalProgress.
int Paid(int GoalProgress::*count) {
    auto* progress = dynamic_cast<GoalProgress*>(&engine::ServiceSlot<RunGoals>::get());
    return progress ? progress->*count : 0;
}

engine::Json Mission() {
    using M = Modules;
    // GoalProgress moves the accepted text to completed as it pays, so a paid mission shows an
    // empty "accepted".
    return {{"offered", M::dataMissionsNew},   {"accepted", M::dataMissionsUse},   {"completed", M::dataMissionsOld},
            {"item", M::indexItemMissions},     {"required", M::totalItemMissions}, {"collected", M::runItemMissions},
            {"rewardKind", M::indexBonusMissions}, {"rewardAmount", M::totalBonusMissions},
            {"paid", Paid(&GoalProgress::missionsPaid)}};
}

engine::Json Challenge() {
    using M = Modules;
    return {{"offered", M::dataChallengeNew},  {"accepted", M::dataChallengeUse},     {"completed", M::dataChallengeOld},
            {"letters", M::listTextRequire},    {"collected", M::listTextColect},       {"rewardKind", M::indexBonusChallenge},
            {"rewardAmount", M::totalBonusChallenge}, {"paid", Paid(&GoalProgress::challengesPaid)}};
}

// What a shown panel reads; null while it is hidden.
engine::Json MissionsPanel() {
    engine::SceneObject* panel = Modules::Resolve(Modules::panelMissions);
    if (!panel || !panel->activeInHierarchy()) return nullptr;
    // The label sits in a holder of the same name, so it is reached in two steps: first the
    // holder, then the text inside it.
    engine::SceneObject* holder = panel->findChild("TextMissions");
    engine::SceneObject* text = holder ? holder->findChild("TextMissions") : nullptr;
    engine::SceneObject* icon = panel->findDescendant("IconMissions");
    auto* t = text ? text->getComponent<engine::Text>() : nullptr;
    auto* i = icon ? icon->getComponent<engine::Image>() : nullptr;
    // A missing label or icon reads as an empty string, which keeps null for a panel that is not
    // showing.
    return {{"text", t ? t->text() : ""}, {"icon", i ? i->sprite : ""}};
}

engine::Json ChallengePanel() {
    engine::SceneObject* panel = Modules::Resolve(Modules::panelChallenge);
    // A shown panel whose Content has no tiles gives an empty array, not null.
    engine::SceneObject* content = panel && panel->activeInHierarchy() ? panel->findChild("Content") : nullptr;
    if (!content) return nullptr;
    engine::Json letters = engine::Json::array();
    for (size_t i = 0; i < content->childCount(); ++i) {
        engine::SceneObject* view = content->child(i);
        // Tiles waiting to be destroyed are still among the children; without this test, letters
        // being removed would be listed beside the current ones.
        auto* t = view->destroyPending() ? nullptr : view->getComponentInChildren<engine::Text>();
        if (t) letters.push_back({{"letter", t->text()}, {"color", {t->color.r, t->color.g, t->color.b, t->color.a}}});
    }
    return letters;
}

// The texts a goal dialog shows now, open or not (it is filled while closed too).
engine::Json Dialog(const GoalController* c) {
    if (!c) return nullptr;
    auto text = [](const engine::Text* t) { return t ? engine::Json(t->text()) : engine::Json(nullptr); };
    // activeSelf reads the object's own flag, so the choice between offer and "no content" is
    // right even while the dialog around it is closed.
    bool offer = c->parentContent && c->parentContent->activeSelf();
    return {{"title", text(c->textTitle)}, {"info", text(c->textInfo)}, {"button", text(c->textApplyCancel)},
            {"noContent", offer ? engine::Json(nullptr) : text(c->textNoContent)}};
}

// Searches below the main page only, because other pages have a MainCamera too. Null when any step
// finds nothing.
template <class Controller>
const Controller* OnMainPage() {
    engine::SceneObject* page = Modules::Resolve(Modules::containMainGame);
    engine::SceneObject* camera = page ? page->findDescendant("MainCamera") : nullptr;
    return camera ? camera->getComponent<Controller>() : nullptr;
}

// Downloads take wall time while the fixed clock runs ahead: scripts wait for them by condition.
void WaitGoals(engine::Automation& a, const engine::ScriptLine& line) {
    float seconds = 0;
    if (line.argCount() != 1 || !engine::parseTextFloat(line.arg(0), seconds) || seconds < 0) return a.usageError(line);
    // A controller that cannot be found counts as still busy, so the wait cannot end before the
    // main page exists. The lookup is inside the condition, so no pointer is kept from one check
    // to the next.
    auto idle = [] {
        const GoalController* m = OnMainPage<MissionsController>();
        const GoalController* c = OnMainPage<ChallengeController>();
        return m && c && !m->Downloading() && !c->Downloading();
    };
    a.waitUntil(line, seconds, idle, [&] {
        return "the daily goals are still downloading after " + std::string(line.arg(0)) + " s";
    });
}

}  // namespace

void AddGoalsAutomation(engine::Automation& a) {
    a.addCommand("wait-goals", "wait-goals SECONDS (until the day's mission and challenge downloads have ended)",
                 WaitGoals);
    a.addDumpProvider([](engine::Json& out) {
        out["goals"] = {{"mission", Mission()},
                        {"challenge", Challenge()},
                        {"panels", {{"missions", MissionsPanel()}, {"challenge", ChallengePanel()}}},
                        {"dialogs",
                         {{"missionsBox", Dialog(OnMainPage<MissionsController>())},
                          {"challengeBox", Dialog(OnMainPage<ChallengeController>())}}}};
    });
}
