/*
 * Builds the power-up models from primitive shapes and publishes them through Modules. Each
 * builder creates a named template, adds its parts in the model's own space and then attaches it
 * to a bone for the body types of the catalogue. The shoes and the magnet also get a pickup magnet
 * from the tuning. BuildPowerUpModels runs the builders once per world, then looks the templates
 * up by name, so the names used in the two places must match.
 */
#include "content/PowerUpModels.h"


#include "content/PowerUpParts.h"
#include "core/Modules.h"
#include "hero/PowerUpTuning.h"
#include "models/CharacterModels.h"
#include "models/ModelParts.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Primitives.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace content {
namespace {

namespace prim = engine::primitives;

struct Look {
    engine::Color color;
    float glow = 0;  // part of the colour that ignores the light
};

// Shortens the part lists below by splitting a Look into the colour and glow that Shape takes
// separately.
void Part(engine::SceneObject& parent, std::shared_ptr<engine::Mesh> mesh, Look look, engine::Vec3 at,
          engine::Vec3 euler = {}) {
    Shape(parent, std::move(mesh), look.color, at, look.glow, euler);
}

// A glowing sneaker shell over the runner's shoe, with a lightning stripe.
engine::SceneObject& Shoe(engine::World& world, const PowerUpTuning& t, const CharacterCatalogue& c, bool left) {
    // The flag picks both the template name and the foot bone, while the geometry is the same for
    // both feet.
    engine::SceneObject& shoe = world.createTemplate(left ? "ShoeLeft" : "ShoeRight");
    Part(shoe, prim::box({0.34f, 0.22f, 0.62f}), {{0.25f, 0.95f, 0.35f, 1}, 0.35f}, {0, 0.06f, 0.05f});
    Part(shoe, prim::box({0.36f, 0.08f, 0.66f}), {{1, 1, 1, 1}}, {0, -0.06f, 0.05f});
    Part(shoe, prim::wedge({0.3f, 0.16f, 0.2f}), {{1, 0.85f, 0.1f, 1}, 0.6f}, {0, 0.12f, 0.36f});
    AttachToEveryBody(shoe, c, left ? kBoneFootLeft : kBoneFootRight, {0, 0.02f, 0.02f}, {}, true);
    // The sneakers carry a magnet of their own, with its own type and tuning entry.
    AddPowerUpMagnet(shoe, TypeMagnet::sneaker, t.sneaker);
    return shoe;
}

// A red horseshoe magnet with silver tips, held in the hand.
engine::SceneObject& Magnet(engine::World& world, const PowerUpTuning& t, const CharacterCatalogue& c) {
    engine::SceneObject& magnet = world.createTemplate("Magnet");
    const Look red{{0.9f, 0.12f, 0.12f, 1}, 0.15f}, silver{{0.85f, 0.88f, 0.92f, 1}, 0.25f};
    Part(magnet, prim::box({0.5f, 0.14f, 0.14f}), red, {0, 0.2f, 0});
    for (float x : {-0.18f, 0.18f}) {
        Part(magnet, prim::box({0.14f, 0.36f, 0.14f}), red, {x, 0, 0});
        // Slightly wider than the arm, 0.15 against 0.14, so the silver encloses the red. It
        // reaches up to y -0.16 and the arm down to -0.18, so no gap shows between them.
        Part(magnet, prim::box({0.15f, 0.12f, 0.15f}), silver, {x, -0.22f, 0});
    }
    // Turned half round about z: the tips are modelled pointing down and end up on the opposite
    // side in the hand.
    AttachToEveryBody(magnet, c, kBoneHand, {0, -0.1f, 0.2f}, {0, 0, 180});
    AddPowerUpMagnet(magnet, TypeMagnet::magnet, t.magnet);
    return magnet;
}

// Twin tanks on the back with flames under the nozzles.
engine::SceneObject& Rocket(engine::World& world, const CharacterCatalogue& c) {
    engine::SceneObject& rocket = world.createTemplate("Rocket");
    const Look tank{{0.8f, 0.82f, 0.86f, 1}, 0.1f}, nozzle{{0.25f, 0.25f, 0.3f, 1}}, stripe{{1, 0.45f, 0.05f, 1}, 0.5f};
    for (float x : {-0.22f, 0.22f}) {
        Part(rocket, prim::capsule(0.18f, 0.8f), tank, {x, 0, 0});
        // The stripe's radius is 0.01 larger than the tank's, which keeps it visible as a ring
        // around it.
        Part(rocket, prim::cylinder(0.19f, 0.08f), stripe, {x, 0.15f, 0});
        Part(rocket, prim::cylinder(0.12f, 0.18f), nozzle, {x, -0.5f, 0});
        // The nozzle ends at y -0.59, so the flame starts just below it.
        engine::ParticleEmitter& flame = PowerUpEmitter(rocket, "Flame", {x, -0.6f, 0}, {1, 0.55f, 0.1f, 1});
        flame.loop = true;
        flame.rate = 60;
        flame.direction = {0, -1, 0};
        flame.spreadDegrees = 12;
    }
    AttachToEveryBody(rocket, c, kBoneBack, {0, 0, -0.1f});
    return rocket;
}

// A red hoverbike under the feet: a hull on two white hover pods that glow
// underneath, a raised nose with a windscreen and a handlebar, and two
// thrusters and a tail light facing the camera behind.
engine::SceneObject& Cable(engine::World& world, const CharacterCatalogue& c) {
    engine::SceneObject& bike = world.createTemplate("Cable");
    const Look hull{{0.95f, 0.28f, 0.12f, 1}, 0.15f}, pod{{0.93f, 0.95f, 0.98f, 1}, 0.1f}, grip{{0.16f, 0.17f, 0.2f, 1}};
    const Look cyan{{0.3f, 0.9f, 1, 1}, 0.9f}, metal{{0.72f, 0.74f, 0.8f, 1}, 0.1f}, fire{{1, 0.55f, 0.12f, 1}, 0.95f};
    Part(bike, prim::box({0.95f, 0.34f, 2.2f}), hull, {0, -0.02f, 0.05f});
    Part(bike, prim::box({0.72f, 0.05f, 1.3f}), grip, {0, 0.17f, -0.15f});
    Part(bike, prim::wedge({0.95f, 0.42f, 0.75f}), hull, {0, 0.36f, 0.78f});
    Part(bike, prim::box({0.7f, 0.4f, 0.05f}), {{0.55f, 0.85f, 1, 1}, 0.5f}, {0, 0.72f, 1.12f}, {-35, 0, 0});
    for (float x : {-0.62f, 0.62f}) {
        // Turned 90 degrees about x, because the capsule is upright by default and the pod has to
        // lie along the bike.
        Part(bike, prim::capsule(0.22f, 2.0f, 12, 6), pod, {x, -0.08f, 0.05f}, {90, 0, 0});
        // Fits against the underside of the pod: the pod's lowest point is y -0.30, and this strip
        // runs from there down to -0.34.
        Part(bike, prim::box({0.3f, 0.04f, 1.6f}), cyan, {x, -0.32f, 0.05f});
    }
    for (float x : {-0.28f, 0.28f}) {
        Part(bike, prim::cylinder(0.16f, 0.22f, 12), grip, {x, 0.02f, -1.1f}, {90, 0, 0});
        // Thinner than the dark casing but longer to the rear, ending at z -1.23 against -1.21.
        // Without those 0.02 the fire would be hidden inside the casing.
        Part(bike, prim::cylinder(0.11f, 0.24f, 12), fire, {x, 0.02f, -1.11f}, {90, 0, 0});
    }
    Part(bike, prim::box({0.5f, 0.07f, 0.04f}), {{1, 0.15f, 0.1f, 1}, 0.9f}, {0, 0.2f, -1.08f});
    Part(bike, prim::cylinder(0.05f, 1.0f), metal, {0, 0.72f, 0.72f}, {-15, 0, 0});
    // Turned about z so that the bar lies across the bike. It reaches 0.45 to each side, and the
    // grips at 0.4 cover its ends.
    Part(bike, prim::cylinder(0.05f, 0.9f), metal, {0, 1.2f, 0.85f}, {0, 0, 90});
    for (float x : {-0.4f, 0.4f}) Part(bike, prim::capsule(0.07f, 0.24f, 8, 4), grip, {x, 1.2f, 0.85f}, {0, 0, 90});
    AttachToEveryBody(bike, c, kBoneBoard, {0, 0.1f, 0.1f});
    return bike;
}

// A striped envelope high over the hero, the wicker basket above its raised
// hands and four ropes between them: the hero climbs hanging from the basket.
engine::SceneObject& HotAirBalloon(engine::World& world, const CharacterCatalogue& c) {
    engine::SceneObject& balloon = world.createTemplate("HotAirBalloon");
    const Look red{{0.92f, 0.2f, 0.18f, 1}, 0.1f}, yellow{{1, 0.82f, 0.15f, 1}, 0.15f}, rope{{0.35f, 0.27f, 0.18f, 1}};
    const Look wicker{{0.62f, 0.43f, 0.22f, 1}}, burner{{1, 0.6f, 0.15f, 1}, 0.9f};
    // Over the hero's head: the back bone sits behind the shoulders.
    const float z = 0.35f;
    Part(balloon, prim::sphere(2.0f, 20, 14), red, {0, 4.5f, z});
    // The bands lie 0.6 below and above the centre of the sphere, where its radius is about 1.91.
    // At 1.92 they stand just clear of the red; a smaller radius would sink them into it.
    for (float y : {3.9f, 5.1f}) Part(balloon, prim::cylinder(1.92f, 0.3f, 20), yellow, {0, y, z});
    Part(balloon, prim::cylinder(0.6f, 0.45f), yellow, {0, 2.55f, z});
    Part(balloon, prim::sphere(0.2f, 8, 6), burner, {0, 2.2f, z});
    Part(balloon, prim::box({0.9f, 0.5f, 0.9f}), wicker, {0, 1.45f, z});
    Part(balloon, prim::box({0.96f, 0.08f, 0.96f}), rope, {0, 1.72f, z});
    // One rope at each corner, from y 1.7 at the top of the basket to 2.5, inside the yellow
    // collar that starts at 2.325. The corners are about 0.54 from the axis, within the collar's
    // radius of 0.6.
    for (float x : {-0.38f, 0.38f})
        for (float dz : {-0.38f, 0.38f}) Part(balloon, prim::cylinder(0.03f, 0.8f, 6), rope, {x, 2.1f, z + dz});
    AttachToEveryBody(balloon, c, kBoneBack, {0, 0, 0});
    return balloon;
}

}  // namespace

// Safe to repeat for the same world: the models are built on the first call only, and the handles
// in Modules are set on each call.
void BuildPowerUpModels(engine::World& world, const std::filesystem::path& tuningFile) {
    // "Magnet" stands for the whole set, as the six are built together. A new model must be built
    // inside this block too, or the lookup below will not find it.
    if (!world.findTemplate("Magnet")) {
        // Read only when the models are built, so a different tuning file in a later call has no
        // effect on them.
        PowerUpTuning t = LoadPowerUpTuning(tuningFile);
        const CharacterCatalogue& c = LoadedCharacterCatalogue();
        Shoe(world, t, c, true);
        Shoe(world, t, c, false);
        Magnet(world, t, c);
        Rocket(world, c);
        Cable(world, c);
        HotAirBalloon(world, c);
    }
    // The lookups are dereferenced directly, which relies on the block above having created each
    // name at some point in this world.
    Modules::itemShoeLeft = world.findTemplate("ShoeLeft")->handle();
    Modules::itemShoeRight = world.findTemplate("ShoeRight")->handle();
    Modules::itemMagnet = world.findTemplate("Magnet")->handle();
    Modules::itemRocket = world.findTemplate("Rocket")->handle();
    Modules::itemCable = world.findTemplate("Cable")->handle();
    Modules::itemHotAirBalloon = world.findTemplate("HotAirBalloon")->handle();
}

}  // namespace content
