#include "content/HeroTemplate.h"

#include "content/HeroClipsBuilder.h"
#include "content/HeroTuning.h"
#include "content/TrackSetup.h"
#include "core/Modules.h"
#include "hero/HeroClipEvents.h"
#include "hero/HeroController.h"
#include "hero/HeroMovesBridge.h"
#include "hero/HeroPickups.h"
#include "models/ModelParts.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Primitives.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace content {
namespace {

// The character code the main page looks the template up by (codeHeroUse).
constexpr const char* kTemplateName = "001";

// Headphones worn only on the menu: taken off when the run starts.
void BuildHeadphones(engine::SceneObject& head) {
    const engine::Color band{0.12f, 0.12f, 0.14f, 1}, cups{0.9f, 0.2f, 0.45f, 1};
    engine::SceneObject& phones = head.createChild("Headphones");
    Shape(phones, engine::primitives::box({0.78f, 0.07f, 0.12f}), band, {0, 0.62f, -0.05f});
    // One mesh for both sides: the renderer draws a mesh's copies in one call.
    auto arc = engine::primitives::box({0.06f, 0.3f, 0.1f});
    auto cup = engine::primitives::sphere(0.14f, 12, 8);
    for (float sideX : {-1.0f, 1.0f}) {
        Shape(phones, arc, band, {0.37f * sideX, 0.46f, -0.05f});
        Shape(phones, cup, cups, {0.36f * sideX, 0.3f, 0});
    }
}

// A runner about 3 units tall: hips carry the spine and legs, limbs pivot at
// their top so that clips swing them.
engine::SceneObject& BuildModel(engine::SceneObject& hero) {
    const engine::Color skin{0.96f, 0.78f, 0.62f, 1}, shirt{0.15f, 0.55f, 0.95f, 1}, trousers{0.2f, 0.22f, 0.3f, 1},
        shoes{0.95f, 0.3f, 0.2f, 1}, cap{0.95f, 0.8f, 0.1f, 1};
    engine::SceneObject& model = hero.createChild("Model");
    engine::SceneObject& hips = Bone(model, "Hips", {0, 1.45f, 0});
    Shape(hips, engine::primitives::box({0.8f, 0.35f, 0.45f}), trousers, {0, 0, 0});
    engine::SceneObject& spine = Bone(hips, "Spine", {0, 0.2f, 0});
    Shape(spine, engine::primitives::capsule(0.42f, 1.1f, 14, 5), shirt, {0, 0.45f, 0});
    engine::SceneObject& head = Bone(spine, "Head", {0, 1.05f, 0});
    Shape(head, engine::primitives::sphere(0.33f, 14, 8), skin, {0, 0.3f, 0});
    Shape(head, engine::primitives::cylinder(0.35f, 0.15f), cap, {0, 0.55f, 0});
    Shape(head, engine::primitives::box({0.5f, 0.06f, 0.3f}), cap, {0, 0.52f, 0.38f});  // the brim, forward
    const engine::Color eye{0.1f, 0.1f, 0.15f, 1};
    // One mesh for both sides: the renderer draws a mesh's copies in one call.
    auto eyeBall = engine::primitives::sphere(0.055f, 8, 6);
    // Limbs are thin on screen: ten sides round them as well as sixteen, at a third of the triangles.
    auto armMesh = engine::primitives::capsule(0.13f, 0.95f, 10, 4), legMesh = engine::primitives::capsule(0.17f, 1.2f, 10, 4);
    auto footMesh = engine::primitives::box({0.28f, 0.18f, 0.5f});
    for (float eyeX : {-0.12f, 0.12f}) Shape(head, eyeBall, eye, {eyeX, 0.36f, 0.29f});
    for (float sideX : {-1.0f, 1.0f}) {
        bool left = sideX < 0;
        engine::SceneObject& arm = Bone(spine, left ? "ArmLeft" : "ArmRight", {0.55f * sideX, 0.85f, 0});
        Shape(arm, armMesh, shirt, {0, -0.4f, 0});
        Bone(arm, left ? "HandLeft" : "HandRight", {0, -0.9f, 0});
        engine::SceneObject& leg = Bone(hips, left ? "LegLeft" : "LegRight", {0.22f * sideX, -0.1f, 0});
        Shape(leg, legMesh, trousers, {0, -0.6f, 0});
        engine::SceneObject& foot = Bone(leg, left ? "FootLeft" : "FootRight", {0, -1.2f, 0.08f});
        Shape(foot, footMesh, shoes, {0, 0.05f, 0.05f});
    }
    BuildHeadphones(head);
    Bone(spine, "Back", {0, 0.6f, -0.35f});       // where a jetpack or a balloon is carried
    Bone(model, "BoardPoint", {0, 0.05f, 0});    // where the hoverboard and the hoverbike sit
    return model;
}

// The built-in tuning, also written out in content/hero/tuning.json (which wins):
// a lane change in 0.25 s (20 units/s over 5), the bounce back as fast; a
// normal jump rises at 18 units/s, a power jump 7 units at 22; flights climb at 30.
void Tune(HeroController& h) {
    h.moveLeftRight = 5.0f;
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

engine::SceneObject& Build(engine::World& world) {
    DefineGameLayers();
    engine::SceneObject& hero = world.createTemplate(kTemplateName);
    hero.setLayer(engine::Layers::index("Vexa-Hero"));
    auto& body = hero.addComponent<engine::RigidBody>();
    body.setConstraints(engine::RigidBody::FreezeRotation | engine::RigidBody::FreezePositionZ);
    body.setInterpolate(true);
    // The body collider: a unit box scaled to the runner, its bottom at the feet.
    engine::SceneObject& collider = hero.createChild("myCollider");
    collider.setLayer(hero.layer());
    collider.transform().setLocalPosition({0, 1.5f, 0});
    collider.transform().setLocalScale({1.2f, 3.0f, 1.2f});
    collider.addComponent<engine::BoxCollider>();
    // Inside the body, so rays from it skip the hero and meet the ground or a ceiling.
    engine::SceneObject& ray = hero.createChild("pointCheckRay");
    ray.transform().setLocalPosition({0, 1.0f, 0});
    engine::SceneObject& model = BuildModel(hero);
    auto& player = model.addComponent<engine::Animation>();
    model.addComponent<HeroClipEvents>();
    auto& controller = hero.addComponent<HeroController>();
    controller.myCollider = &collider;
    controller.pointCheckRay = &ray;
    controller.aniHero = &player;
    controller.listObjectHide = {hero.findDescendant("Headphones")};
    AddHeroClips(player, controller.clips);
    Tune(controller);
    ApplyHeroTuning(LoadedHeroTuning(), controller);
    hero.addComponent<HeroPickups>();
    hero.addComponent<HeroMovesBridge>();
    hero.setLayerRecursive(hero.layer());
    Modules::listHeroUse.push_back(hero.handle());
    return hero;
}

}  // namespace

engine::Vec3 RunGravity() { return {0, LoadedHeroTuning().gravity, 0}; }

engine::SceneObject& HeroTemplate(engine::World& world) {
    if (engine::SceneObject* t = world.findTemplate(kTemplateName)) return *t;
    return Build(world);
}

engine::SceneObject& SpawnHero(engine::World& world, engine::Vec3 position) {
    if (!world.system<engine::PhysicsWorld>()) world.addSystem<engine::PhysicsWorld>().setGravity(RunGravity());
    if (!world.system<engine::AnimationSystem>()) world.addSystem<engine::AnimationSystem>();
    engine::World::Placement at;
    at.position = position;
    engine::SceneObject& hero = world.instantiate(HeroTemplate(world), at);
    hero.setName("Hero");
    Modules::mainCharacter = hero.handle();
    return hero;
}

}  // namespace content
