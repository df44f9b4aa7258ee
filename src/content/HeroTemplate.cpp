/*
 * Builds one template for each character of the catalogue and makes playing heroes from the first.
 * HeroTemplates looks each template up by name and calls Build only for those the world lacks;
 * SpawnHero copies the first one and registers the copy in Modules. The tuning comes in two
 * layers, the built-in values and then the loaded ones over them, and gravity is taken from the
 * same loaded tuning.
 */
#include "content/HeroTemplate.h"

#include "content/TrackSetup.h"
#include "core/Modules.h"
#include "hero/HeroClipEvents.h"
#include "hero/HeroClipsBuilder.h"
#include "hero/HeroController.h"
#include "hero/HeroMovesBridge.h"
#include "hero/HeroPickups.h"
#include "hero/HeroTuning.h"
#include "models/CharacterModels.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "ui/UiSprites.h"

namespace content {
namespace {

// The built-in tuning, also written out in content/hero/tuning.json (which wins):
// a lane change in 0.25 s (20 units/s over 5), the bounce back as fast; a
// normal jump rises at 18 units/s, a power jump 7 units at 22; flights climb at 30.
void Tune(HeroController& h) {
    h.moveLeftRight = 5.0f;
    // The speeds in the comment above are the fields below times this factor: a lane change runs
    // at 10 x 2 = 20 units/s and covers 5 units in 0.25 s, a normal jump rises at 9 x 2 = 18, a
    // power jump at 11 x 2 = 22 and flights at 15 x 2 = 30. Changing it shifts all of them
    // together.
    h.numSpeedAct = 2.0f;
    h.speedMoveLeftRight = 10.0f;
    h.speedMoveBack = 10.0f;
    h.jumpNormalHeight = 5.0f;
    h.speedJumpNormal = 9.0f;
    h.jumpPowerHeight = 7.0f;
    h.speedJumpPower = 11.0f;
    h.jumpRocketHeight = h.jumpJumperHeight = h.jumpCableHeight = 20.0f;
    h.speedJumpRocket = h.speedJumpJumper = h.speedJumpCable = 15.0f;
    h.jumpBonusHeight = 10.0f;
    h.speedJumpBonus = 10.0f;
    h.balloonHeight = 100.0f;
    h.speedBalloonFly = 25.0f;
    h.numSpeedAni = 3.0f;
}

// The characters' templates are named after their codes.
std::string TemplateName(const std::string& idHero) { return "Hero" + idHero; }

// Copies the catalogue's entry onto the two components. Without a sale iconSale is left at its
// default.
void Describe(HeroController& controller, HeroPickups& pickups, const CharacterLook& look) {
    controller.idHero = look.idHero;
    controller.costHero = static_cast<float>(look.costHero);
    controller.noteHero = look.noteHero;
    if (look.sale) controller.iconSale = kIconSale;
    pickups.codeBody = look.codeBody;
}

// Puts together a whole character: body, collider, ray marker, figure, clips, controller and
// pick-ups. The pointers stored in the controller lead to the template's own children.
engine::SceneObject& Build(engine::World& world, const CharacterLook& look, const BodyShape& body) {
    DefineGameLayers();
    engine::SceneObject& hero = world.createTemplate(TemplateName(look.idHero));
    hero.setLayer(engine::Layers::index("Vexa-Hero"));
    auto& rigid = hero.addComponent<engine::RigidBody>();
    // Collisions can neither tip the runner over nor push it along the track; physics moves it
    // only sideways and up or down.
    rigid.setConstraints(engine::RigidBody::FreezeRotation | engine::RigidBody::FreezePositionZ);
    rigid.setInterpolate(true);
    // The body collider, the same for every character: a unit box scaled to the runner, its bottom at the feet.
    engine::SceneObject& collider = hero.createChild("myCollider");
    collider.setLayer(hero.layer());
    // The centre at 1.5 with a height of 3 makes the box span y = 0 to 3. Change both together, or
    // the feet sink or float.
    collider.transform().setLocalPosition({0, 1.5f, 0});
    collider.transform().setLocalScale({1.2f, 3.0f, 1.2f});
    collider.addComponent<engine::BoxCollider>();
    // Inside the body, so rays from it skip the hero and meet the ground or a ceiling.
    engine::SceneObject& ray = hero.createChild("pointCheckRay");
    ray.transform().setLocalPosition({0, 1.0f, 0});
    CharacterModel figure = BuildCharacterModel(hero, look, body);
    auto& player = figure.model->addComponent<engine::Animation>();
    figure.model->addComponent<HeroClipEvents>();
    auto& controller = hero.addComponent<HeroController>();
    controller.myCollider = &collider;
    controller.pointCheckRay = &ray;
    controller.aniHero = &player;
    controller.listObjectHide = figure.menuProps;
    AddHeroClips(player, controller.clips);
    Tune(controller);
    // Must follow Tune: loaded values replace the built-in ones, and in the other order the
    // built-in ones would win.
    ApplyHeroTuning(LoadedHeroTuning(), controller);
    Describe(controller, hero.addComponent<HeroPickups>(), look);
    hero.addComponent<HeroMovesBridge>();
    // Comes last so that every child made above gets the hero's layer too. A child added after
    // this line would have to set its own.
    hero.setLayerRecursive(hero.layer());
    return hero;
}

}  // namespace

engine::Vec3 RunGravity() { return {0, LoadedHeroTuning().gravity, 0}; }

std::vector<engine::SceneObject*> HeroTemplates(engine::World& world) {
    const CharacterCatalogue& catalogue = LoadedCharacterCatalogue();
    std::vector<engine::SceneObject*> templates;
    for (const CharacterLook& look : catalogue.characters) {
        engine::SceneObject* t = world.findTemplate(TemplateName(look.idHero));
        // Reuses a template that already exists, which makes repeated calls cheap. The name comes
        // from the character's code alone, so codes must be unique: a second entry with the same
        // code would get the first one's template.
        templates.push_back(t ? t : &Build(world, look, catalogue.Body(look.codeBody)));
    }
    return templates;
}

// Builds every missing template, not just the first. The catalogue must have at least one
// character, because front() on an empty vector is undefined.
engine::SceneObject& HeroTemplate(engine::World& world) { return *HeroTemplates(world).front(); }

engine::SceneObject& SpawnHero(engine::World& world, engine::Vec3 position) {
    // The run's gravity is set only on a physics service made here; one that already exists keeps
    // its own.
    if (!world.system<engine::PhysicsWorld>()) world.addSystem<engine::PhysicsWorld>().setGravity(RunGravity());
    if (!world.system<engine::AnimationSystem>()) world.addSystem<engine::AnimationSystem>();
    engine::World::Placement at;
    at.position = position;
    engine::SceneObject& hero = world.instantiate(HeroTemplate(world), at);
    hero.setName("Hero");
    // Stored as a handle, which users resolve each time and test for null. A later spawn takes
    // over as the main character, and the earlier hero stays in the world.
    Modules::mainCharacter = hero.handle();
    return hero;
}

}  // namespace content
