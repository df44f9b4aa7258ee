/*
 * Gives scripts two commands, one to switch the autopilot and one to wait for a dialog, and adds
 * dump providers for the main page, the autopilot and the time scale. Commands and providers look
 * the page and the autopilot up at each use instead of keeping pointers, so they work across their
 * creation and removal. Both dialog waiting and the "dialogs" section rest on the same list of
 * open names from the page.
 */
#include "automation/PageAutomation.h"

#include <nlohmann/json.hpp>

#include "automation/AutoPilot.h"
#include "platform/automation/Automation.h"
#include "platform/core/FieldTable.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "ui/ButtonItemBuy.h"
#include "ui/PageMainGame.h"

namespace {
AutoPilot* FindAutoPilot(engine::World& world) {
    engine::SceneObject* o = world.find(AutoPilot::kObjectName);
    return o ? o->getComponent<AutoPilot>() : nullptr;
}

void autoplay(engine::Automation& a, const engine::ScriptLine& line) {
    // The argument count is tested before the argument is read, and only the exact lower-case
    // words pass. With no AutoPilot in the world a well-formed command changes nothing.
    if (line.argCount() != 1 || (line.arg(0) != "on" && line.arg(0) != "off")) return a.usageError(line);
    if (AutoPilot* bot = FindAutoPilot(a.world())) bot->setEnabled(line.arg(0) == "on");
}

// No main page counts as "not open" instead of an error, so a script may start waiting before the
// page exists.
bool DialogOpen(std::string_view name) {
    PageMainGame* page = PageMainGame::Find();
    if (!page) return false;
    for (const std::string& open : page->OpenDialogNames())
        if (open == name) return true;
    return false;
}

void waitDialog(engine::Automation& a, const engine::ScriptLine& line) {
    float seconds = 0;
    // The order of the tests matters: the count guards the read of the second argument, and the
    // parse fills in seconds before its sign is tested. Zero is accepted. The name is not checked
    // here, so a misspelt dialog simply never matches.
    if (line.argCount() != 2 || !engine::parseTextFloat(line.arg(1), seconds) || seconds < 0) return a.usageError(line);
    a.waitUntil(line, seconds, [&] { return DialogOpen(line.arg(0)); },
                  [&] { return std::string(line.arg(0)) + " did not open within " + std::string(line.arg(1)) + " s"; });
}

engine::Json shownText(const engine::Text* t) {
    if (!t || !t->object().activeInHierarchy()) return nullptr;
    return t->text();
}

// The run's item buttons in their column, with the number each shows and where it is drawn.
engine::Json itemButtons(const engine::Automation& a, const PageMainGame& page) {
    engine::Json list = engine::Json::array();
    // The container is tested in the loop condition, so a page without one yields an empty array
    // instead of null.
    for (size_t i = 0; page.containButtonBuy && i < page.containButtonBuy->childCount(); ++i) {
        engine::SceneObject* button = page.containButtonBuy->child(i);
        auto* item = button->getComponent<ButtonItemBuy>();
        // Buttons already marked for destruction are still children for the moment; skipping them
        // keeps a used-up button out of the dump.
        if (!item || button->destroyPending() || !button->activeSelf()) continue;
        // A button without a "Number" child, or without a Text on it, stays in the list with a
        // null number, since shownText accepts null.
        engine::SceneObject* number = button->findChild("Number");
        list.push_back({{"item", item->codeItem},
                        {"number", shownText(number ? number->getComponent<engine::Text>() : nullptr)},
                        {"rect", a.referenceRectJson(button)}});
    }
    return list;
}

// The open dialogs of the main page by name, the texts its counters and the
// tutorial show, the item buttons, and what the track shows.
void dumpPage(const engine::Automation& a, engine::Json& out) {
    PageMainGame* page = PageMainGame::Find();
    if (!page) return;
    engine::Json open = engine::Json::array();
    for (const std::string& name : page->OpenDialogNames()) open.push_back(name);
    out["dialogs"] = open;
    out["menuCounters"] = {{"coins", shownText(page->textCoins)},
                           {"keys", shownText(page->textKeys)},
                           {"hoverboards", shownText(page->textSkis)}};
    // The guide text may sit at any depth below the panel. If the panel, the object or its Text is
    // missing, "guide" is null.
    engine::SceneObject* guide = page->panelGameGuide ? page->panelGameGuide->findDescendant("TextGuide") : nullptr;
    out["guide"] = shownText(guide ? guide->getComponent<engine::Text>() : nullptr);
    out["itemButtons"] = itemButtons(a, *page);
    // The position written as "camera" is that of the object carrying PageMainGame; the same
    // object is searched for the TerrainController below.
    engine::Vec3 eye = page->transform().position();
    out["camera"] = {eye.x, eye.y, eye.z};
    auto* terrain = page->object().getComponent<TerrainController>();
    // Leaving here drops only "track", as the other sections are already written. Anything that
    // does not need the terrain belongs above this line.
    if (!terrain) return;
    engine::Json codes = engine::Json::array();
    // The pointers are followed without a test, so listShowTerrain must hold no null entry. The
    // codes keep the list's order.
    for (const TerrainInformation* t : terrain->listShowTerrain) codes.push_back(t->codeTerrain);
    out["track"] = {{"scene", terrain->indexScenesNow}, {"codes", codes}};
}
}  // namespace

void AddPageAutomation(engine::Automation& a) {
    a.addCommand("autoplay", "autoplay on|off", autoplay);
    a.addCommand("wait-dialog", "wait-dialog NAME SECONDS (NAME: mesSaveMeBox, mesNotEnoughKey, bonusFirstBox, ...)",
                 waitDialog);
    a.addDumpProvider([&a](engine::Json& out) { dumpPage(a, out); });
    // "autoplay" is written on every dump, as false when there is no bot, while "autoplayRecord"
    // appears only when a bot exists, even if it is switched off.
    a.addDumpProvider([&a](engine::Json& out) {
        AutoPilot* bot = FindAutoPilot(a.world());
        out["autoplay"] = bot && bot->enabled();
        if (!bot) return;
        const AutoPilot::Record& r = bot->record();
        out["autoplayRecord"] = {{"runs", r.runs},
                                 {"crashes", r.crashes},
                                 {"bonusRoads", r.bonusRoads},
                                 {"balloons", r.balloons},
                                 {"runSeconds", r.runSeconds},
                                 {"longestRun", r.longestRun},
                                 {"topSpeedSeconds", r.topSpeedSeconds}};
    });
    // 0 while the game is paused (the pause dialog and its resume countdown).
    a.addDumpProvider([&a](engine::Json& out) { out["timeScale"] = a.world().time().timeScale(); });
}
