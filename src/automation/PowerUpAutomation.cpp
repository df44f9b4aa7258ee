/*
 * Lets a script hand the hero a pickup without meeting one on the track, and reports the results
 * under "powerUps". The command calls the hero's own HeroPickups, and the dump then reads back the
 * timer bars, the models shown on the hero and the chaser's state. The hero and the bar container
 * are resolved through Modules at each use; if they are missing, the command fails but the dump
 * still writes its section.
 */
#include "automation/PowerUpAutomation.h"

#include <nlohmann/json.hpp>

#include "core/Modules.h"
#include "core/PanelShowUseItem.h"
#include "hero/EnemyController.h"
#include "hero/HeroPickups.h"
#include "platform/automation/Automation.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace {

// These are the names of objects under the hero, matched as text. Their order here is also the
// order in the dumped "models" list.
constexpr const char* kModelNames[] = {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Cable"};

void pickup(engine::Automation& a, const engine::ScriptLine& line) {
    // A wrong argument count and an unknown kind both end as an empty optional, so one test below
    // gives the usage error for either.
    std::optional<TypeItems> kind = line.argCount() == 1 ? engine::enumFromName<TypeItems>(line.arg(0)) : std::nullopt;
    if (!kind) return a.usageError(line);
    engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter);
    auto* pickups = hero ? hero->getComponent<HeroPickups>() : nullptr;
    if (!pickups)
        return a.fail(engine::Automation::kExitExpectationFailed,
                      "line " + std::to_string(line.number) + ": there is no hero to collect a pickup");
    // A letter pickup shows the next letter of the word, as the track dresses it.
    if (*kind == TypeItems::challenge) {
        // The number of letters collected is the index of the next one: with two collected, next
        // is 2 and the third entry of listTextRequire is used. The bounds test keeps a finished
        // word from reading past the end. Both fields are set before RunFunctionItem is called.
        size_t next = Modules::listTextColect.size();
        pickups->valueChallenge = next < Modules::listTextRequire.size() ? Modules::listTextRequire[next] : "";
        pickups->indexChallenge = static_cast<int>(next);
    }
    // Passing the hero's own x makes the pickup happen in the lane where the hero is now.
    pickups->RunFunctionItem(*kind, hero->transform().position().x, false);
}

engine::Json bars(const engine::Automation& a) {
    engine::Json list = engine::Json::array();
    engine::SceneObject* parent = Modules::Resolve(Modules::containMesItems);
    for (size_t i = 0; parent && i < parent->childCount(); ++i) {
        auto* bar = parent->child(i)->getComponent<PanelShowUseItem>();
        if (!bar || bar->object().destroyPending()) continue;
        // This is the share of time left, not the share used: with totalTime 10 and runTimeCool 4
        // it is 0.6. The cast comes before the division, so whole numbers would not be cut to 0,
        // and a totalTime of 0 gives 0 instead of a division by zero.
        float left = bar->totalTime > 0 ? static_cast<float>(bar->totalTime - bar->runTimeCool) / bar->totalTime : 0;
        list.push_back({{"item", std::string(engine::enumName(bar->codeItemNow))},
                        {"slot", bar->numberSlot},
                        {"totalTime", bar->totalTime},
                        {"runTimeCool", bar->runTimeCool},
                        {"fill", left},
                        {"rect", a.referenceRectJson(&bar->object())}});
    }
    return list;
}

engine::Json models() {
    engine::Json worn = engine::Json::array();
    engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter);
    // A model counts as worn only if it and its parents are active, so one that is merely present
    // under the hero is left out.
    for (const char* name : kModelNames)
        if (engine::SceneObject* m = Modules::GetChildGameObject(hero, name); m && m->activeInHierarchy())
            worn.push_back(name);
    return worn;
}

engine::Json chaser(const engine::World& world) {
    engine::SceneObject* police = world.find("Police");
    auto* enemy = police ? police->getComponent<EnemyController>() : nullptr;
    if (!enemy) return nullptr;
    // Visibility is read from the first child, while the position below comes from the "Police"
    // object itself. The position is therefore still reported when the chaser is hidden.
    bool shown = police->childCount() > 0 && police->child(0)->activeSelf();
    engine::Vec3 at = police->transform().position();
    return {{"visible", shown}, {"position", {at.x, at.y, at.z}}, {"state", std::string(engine::enumName(enemy->mesRunAniNow))}};
}

}  // namespace

void AddPowerUpAutomation(engine::Automation& a) {
    a.addCommand("pickup", "pickup KIND (a TypeItems name: coin, magnet, hoverboard, jetpack, ...)", pickup);
    a.addDumpProvider([&a](engine::Json& out) {
        out["powerUps"] = {{"bars", bars(a)}, {"models", models()}, {"chaser", chaser(a.world())}};
    });
}
