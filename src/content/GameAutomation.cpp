/*
 * Lets a script wait for a game state, write a field of Modules and run one of its operations, and
 * adds those fields and the showing page to the dump. AddGameAutomation registers the handlers;
 * each checks its arguments first and reports a bad line through the Automation, mostly with its
 * line number. Waiting goes through WaitUntilDone, which runs the game frame by frame and also
 * takes conditions from other callers.
 */
#include "content/GameAutomation.h"

#include <nlohmann/json.hpp>

#include "core/Modules.h"
#include "core/ModulesFields.h"
#include "platform/automation/Automation.h"
#include "platform/scene/SceneObject.h"

namespace {
std::string lineRef(const engine::ScriptLine& line) { return "line " + std::to_string(line.number) + ": "; }

void waitUntil(engine::Automation& a, const engine::ScriptLine& line) {
    // With a wrong argument count the state stays empty, so the test below stops before it reads
    // the second argument.
    std::optional<StatusGame> state = line.argCount() == 2 ? engine::enumFromName<StatusGame>(line.arg(0)) : std::nullopt;
    float seconds = 0;
    if (!state || !engine::parseTextFloat(line.arg(1), seconds) || seconds < 0) return a.usageError(line);
    // The lambdas refer to locals of this function, which is sound because WaitUntilDone returns
    // only when the wait is over.
    WaitUntilDone(a, line, seconds, [&] { return Modules::statusGame == *state; }, [&] {
        return "statusGame is still " + std::string(engine::enumName(Modules::statusGame)) + ", not " +
               std::string(line.arg(0)) + ", after " + std::string(line.arg(1)) + " s";
    });
}

void setField(engine::Automation& a, const engine::ScriptLine& line) {
    if (line.argCount() < 2) return a.usageError(line);
    const engine::FieldTable::Field* field = ModulesFields().find(line.arg(0));
    if (!field)
        return a.fail(engine::Automation::kExitScriptError,
                      lineRef(line) + "Modules has no field '" + std::string(line.arg(0)) + "'");
    // Takes the rest of the line and not a single argument, so a text value may contain spaces.
    if (!field->setText(line.rest(1)))
        return a.fail(engine::Automation::kExitScriptError, lineRef(line) + "'" + std::string(line.rest(1)) +
                                                                 "' is not a value for " + field->name);
}

void callOperation(engine::Automation& a, const engine::ScriptLine& line) {
    if (line.argCount() != 1) return a.usageError(line);
    const ModulesOperation* op = FindModulesOperation(line.arg(0));
    if (!op)
        return a.fail(engine::Automation::kExitScriptError,
                      lineRef(line) + "Modules has no operation '" + std::string(line.arg(0)) + "' without arguments");
    op->call();
}

// The Modules field naming the page root that is showing; absent while no page exists.
void dumpPage(engine::Json& out) {
    // Holds the addresses of the handles, so each dump resolves their current values. The order
    // matters if two roots are active: the first in the table is reported.
    static const std::pair<const char*, engine::Handle*> kPages[] = {
        {"containMainGame", &Modules::containMainGame},   {"containHeroConstruct", &Modules::containHeroConstruct},
        {"containAchievement", &Modules::containAchievement}, {"containShopItem", &Modules::containShopItem},
        {"containHighScore", &Modules::containHighScore}, {"containOpenBox", &Modules::containOpenBox}};
    bool anyPage = false;
    for (auto [name, handle] : kPages) {
        engine::SceneObject* root = Modules::Resolve(*handle);
        anyPage |= root != nullptr;
        if (root && root->activeInHierarchy()) {
            out["page"] = name;
            return;
        }
    }
    // Pages exist but none is active: the dump says null, which a script can tell apart from the
    // key being absent.
    if (anyPage) out["page"] = nullptr;
}
}  // namespace

void WaitUntilDone(engine::Automation& a, const engine::ScriptLine& line, float seconds,
                   const std::function<bool()>& done, const std::function<std::string()>& why) {
    // The limit is a frame number on the game's clock, not wall time. A wait of 2 s that comes to
    // 120 frames, begun at frame 100, ends at frame 220.
    int64_t limit = a.clock().frames() + a.clock().framesFor(seconds);
    // The condition is tested before the limit, so a state reached on the last frame still counts,
    // and a wait of 0 seconds passes if the condition already holds.
    while (!done()) {
        if (a.clock().frames() >= limit) return a.fail(engine::Automation::kExitExpectationFailed, lineRef(line) + why());
        // Stops without a failure of its own when the Automation will not advance any further.
        if (!a.advanceFrames(1)) return;
    }
}

void AddGameAutomation(engine::Automation& a) {
    a.addCommand("wait-until", "wait-until STATE SECONDS (STATE: menu, start, play, pause, flyScene, over, bonusEffect, stop)",
                 waitUntil);
    a.addCommand("set", "set FIELD VALUE", setField);
    a.addCommand("call", "call OPERATION", callOperation);
    a.addDumpProvider([](engine::Json& out) { ModulesFields().writeAll(out); });
    a.addDumpProvider(dumpPage);
}
