/*
 * Lets a script read, change and wait on the shared Modules state, and adds that state to the
 * dump. Handlers check the shape of their line first and answer a bad one with usageError; an
 * unknown field or operation, or a value the field refuses, fails with kExitScriptError instead.
 * The waiting commands pass a condition and a message builder to the automation's waitUntil. The
 * page helpers share one table, so wait-page and the dump agree on what is showing.
 */
#include "automation/GameAutomation.h"

#include <nlohmann/json.hpp>

#include "core/Modules.h"
#include "core/ModulesFields.h"
#include "platform/automation/Automation.h"
#include "platform/scene/SceneObject.h"

namespace {
std::string lineRef(const engine::ScriptLine& line) { return "line " + std::to_string(line.number) + ": "; }

void waitUntil(engine::Automation& a, const engine::ScriptLine& line) {
    std::optional<StatusGame> state = line.argCount() == 2 ? engine::enumFromName<StatusGame>(line.arg(0)) : std::nullopt;
    float seconds = 0;
    // A wrong argument count leaves the state empty, and the short circuit then keeps arg(1) from
    // being read. "play 0" is accepted, "play -1" is not.
    if (!state || !engine::parseTextFloat(line.arg(1), seconds) || seconds < 0) return a.usageError(line);
    a.waitUntil(line, seconds, [&] { return Modules::statusGame == *state; }, [&] {
        return "statusGame is still " + std::string(engine::enumName(Modules::statusGame)) + ", not " +
               std::string(line.arg(0)) + ", after " + std::string(line.arg(1)) + " s";
    });
}

void setField(engine::Automation& a, const engine::ScriptLine& line) {
    // Only a minimum, because the value is everything from the second argument on and may be
    // several words.
    if (line.argCount() < 2) return a.usageError(line);
    const engine::FieldTable::Field* field = ModulesFields().find(line.arg(0));
    if (!field)
        return a.fail(engine::Automation::kExitScriptError,
                      lineRef(line) + "Modules has no field '" + std::string(line.arg(0)) + "'");
    if (!field->setText(line.rest(1)))
        return a.fail(engine::Automation::kExitScriptError, lineRef(line) + "'" + std::string(line.rest(1)) +
                                                                 "' is not a value for " + field->name);
}

void callOperation(engine::Automation& a, const engine::ScriptLine& line) {
    // An exact count: extra words after the operation are refused, not silently dropped.
    if (line.argCount() != 1) return a.usageError(line);
    const ModulesOperation* op = FindModulesOperation(line.arg(0));
    if (!op)
        return a.fail(engine::Automation::kExitScriptError,
                      lineRef(line) + "Modules has no operation '" + std::string(line.arg(0)) + "' without arguments");
    op->call();
}

// Order matters: if two roots are active, ShownPage reports the earlier one. The table points at
// the handles themselves, so a handle reassigned later is still followed. A page added here also
// belongs in the wait-page help text below.
constexpr std::pair<const char*, engine::Handle*> kPages[] = {
    {"containMainGame", &Modules::containMainGame},       {"containHeroConstruct", &Modules::containHeroConstruct},
    {"containAchievement", &Modules::containAchievement}, {"containShopItem", &Modules::containShopItem},
    {"containHighScore", &Modules::containHighScore},     {"containOpenBox", &Modules::containOpenBox}};

engine::Handle* PageHandle(std::string_view name) {
    for (auto [page, handle] : kPages)
        if (name == page) return handle;
    return nullptr;
}

// A hidden page counts too, which tells "no pages yet" from "pages, but none showing".
bool PageExists() {
    for (auto [name, handle] : kPages)
        if (Modules::Resolve(*handle)) return true;
    return false;
}

// A page built this frame starts its components on the next one: until then it
// shows nothing of the game's state (the menu's counters read 0).
bool Started(const engine::SceneObject& o) {
    // Disabled components are passed over; waiting for one that stays disabled would run into the
    // time limit.
    for (const auto& c : o.components())
        if (c->isActiveAndEnabled() && !c->started()) return false;
    for (size_t i = 0; i < o.childCount(); ++i)
        if (o.child(i)->activeInHierarchy() && !Started(*o.child(i))) return false;
    return true;
}

// The Modules field naming the page root that is showing, or null.
const char* ShownPage() {
    for (auto [name, handle] : kPages)
        if (engine::SceneObject* root = Modules::Resolve(*handle); root && root->activeInHierarchy()) return name;
    return nullptr;
}

// Absent while no page exists (the loading screen).
void dumpPage(engine::Json& out) {
    if (!PageExists()) return;
    const char* page = ShownPage();
    // An explicit null means that pages exist but none is active; a missing key means there are
    // none.
    out["page"] = page ? engine::Json(page) : engine::Json(nullptr);
}

// The loading screen has no pages, so waiting for the main page waits for the menu after a launch.
void waitPage(engine::Automation& a, const engine::ScriptLine& line) {
    // A wrong count and an unknown page name both end as null, so one test below covers them.
    engine::Handle* wanted = line.argCount() == 2 ? PageHandle(line.arg(0)) : nullptr;
    float seconds = 0;
    if (!wanted || !engine::parseTextFloat(line.arg(1), seconds) || seconds < 0) return a.usageError(line);
    a.waitUntil(line, seconds, [&] {
        // Resolved again at each check, so the page may be built after the wait began.
        engine::SceneObject* root = Modules::Resolve(*wanted);
        return root && root->activeInHierarchy() && Started(*root);
    }, [&] {
        const char* shown = ShownPage();
        return std::string(line.arg(0)) + " is not showing after " + std::string(line.arg(1)) + " s (showing: " +
               (shown ? shown : "no page") + ")";
    });
}
}  // namespace

void AddGameAutomation(engine::Automation& a) {
    a.addCommand("wait-until", "wait-until STATE SECONDS (STATE: menu, start, play, pause, flyScene, over, bonusEffect, stop)",
                 waitUntil);
    a.addCommand("wait-page", "wait-page PAGE SECONDS (PAGE: containMainGame, containHeroConstruct, containAchievement, "
                              "containShopItem, containHighScore, containOpenBox)",
                 waitPage);
    a.addCommand("set", "set FIELD VALUE", setField);
    a.addCommand("call", "call OPERATION", callOperation);
    a.addDumpProvider([](engine::Json& out) { ModulesFields().writeAll(out); });
    a.addDumpProvider(dumpPage);
}
