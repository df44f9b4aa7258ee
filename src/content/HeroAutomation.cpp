/*
 * Sets up a small playable scene for scripts, a strip of ground with a running hero, and reports
 * the hero in the dump. The command builds it through SpawnHeroFixture, while the dump finds the
 * hero through Modules::mainCharacter and so reports any hero registered there.
 */
#include "content/HeroAutomation.h"

#include "content/HeroTemplate.h"
#include "content/TrackSetup.h"
#include "core/Modules.h"
#include "hero/HeroController.h"
#include "platform/automation/Automation.h"
#include "platform/core/EnumNames.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"
#include "ui/PageMainGame.h"

// Defines the layers first, since the ground's layer is looked up by name. Physics and UI are
// added only where the world has none, so existing services keep their settings.
void SpawnHeroFixture(engine::World& world) {
    content::DefineGameLayers();
    if (!world.system<engine::PhysicsWorld>()) world.addSystem<engine::PhysicsWorld>().setGravity(content::RunGravity());
    if (!world.system<engine::UiSystem>()) world.addSystem<engine::UiSystem>();
    engine::SceneObject& ground = world.createObject("HeroFixtureGround");
    ground.setLayer(engine::Layers::index("Vexa-Terrain"));
    // The box is 1 high with its centre at -0.5, so its top lies at y = 0. It reaches 8 units to
    // each side and 1000 ahead and behind.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.transform().setLocalScale({16, 1, 2000});  // the three lanes and a little beyond
    ground.addComponent<engine::BoxCollider>();
    // Starts a hair above the ground, so the body does not begin inside it.
    engine::SceneObject& hero = content::SpawnHero(world, {0, 0.01f, 0});
    world.createObject("PageMainGame").addComponent<PageMainGame>();
    Modules::statusGame = StatusGame::play;
    // The state is already play when the controller restarts.
    if (auto* controller = hero.getComponent<HeroController>()) controller->ReStart();
}

void AddHeroAutomation(engine::Automation& a) {
    a.addCommand("hero-fixture", "hero-fixture", [](engine::Automation& a, const engine::ScriptLine& line) {
        if (line.argCount() != 0) return a.usageError(line);
        SpawnHeroFixture(a.world());
        // Lets one frame pass, so the next script line meets the fixture after an update.
        a.advanceFrames(1);
    });
    a.addDumpProvider([](engine::Json& out) {
        engine::SceneObject* o = Modules::Resolve(Modules::mainCharacter);
        auto* hero = o ? o->getComponent<HeroController>() : nullptr;
        // Without a hero the section is left out altogether, not written as null.
        if (!hero) return;
        engine::Vec3 p = o->transform().position();
        out["hero"] = {{"x", p.x}, {"y", p.y}, {"lane", hero->numberLaneOld},
                       {"statusHero", std::string(engine::enumName(hero->statusHero))}};
    });
}
