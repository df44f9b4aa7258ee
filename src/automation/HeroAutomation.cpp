/*
 * Registers one dump provider that looks the main character up again on each dump and writes its
 * position, lane, status and id under "hero". Without a character or its HeroController the key is
 * left out, not written as null.
 */
#include "automation/HeroAutomation.h"

#include <nlohmann/json.hpp>

#include "core/Modules.h"
#include "hero/HeroController.h"
#include "platform/automation/Automation.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/SceneObject.h"

void AddHeroAutomation(engine::Automation& a) {
    a.addDumpProvider([](engine::Json& out) {
        engine::SceneObject* o = Modules::Resolve(Modules::mainCharacter);
        auto* hero = o ? o->getComponent<HeroController>() : nullptr;
        if (!hero) return;
        engine::Vec3 p = o->transform().position();
        out["hero"] = {{"x", p.x}, {"y", p.y}, {"lane", hero->numberLaneOld},
                       {"statusHero", std::string(engine::enumName(hero->statusHero))}, {"idHero", hero->idHero}};
    });
}
