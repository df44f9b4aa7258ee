/*
 * Builds the mystery box, its aura, its burst and the five reward models from primitive shapes, as
 * templates in the given world. Model makes each root, Bone adds groups that can be turned or
 * moved as one, and Part hangs the coloured shapes on them. BuildMysteryBoxModels runs all the
 * builders first and sets the render layer last. Shapes that overlap differ slightly in size, so
 * that their faces don't coincide and flicker.
 */
#include "ui/MysteryBoxModels.h"

#include <cmath>

#include "models/ModelParts.h"
#include "platform/anim/Animator.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Primitives.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace content {
namespace {

namespace prim = engine::primitives;
using engine::Color;
using engine::Vec3;

// In front of the page's camera, which looks along +z from the page root.
constexpr Vec3 kBoxPoint{0, 0.35f, 7};
// Farther along +z than the box, which keeps the aura behind it.
constexpr Vec3 kAuraPoint{0, 0.35f, 8.6f};

const Color kBoxPurple{0.42f, 0.22f, 0.78f, 1}, kLidPurple{0.33f, 0.15f, 0.64f, 1}, kRibbonGold{1, 0.8f, 0.25f, 1};
const Color kRayGold{1, 0.88f, 0.4f, 1}, kRayPale{1, 0.97f, 0.75f, 1};
const Color kCoinRim{0.85f, 0.6f, 0.04f, 1}, kCoinFace{1, 0.83f, 0.23f, 1};
const Color kKeyBlue{0.25f, 0.66f, 0.96f, 1}, kKeyDark{0.12f, 0.42f, 0.75f, 1};
const Color kDeckCyan{0, 0.74f, 0.83f, 1}, kDeckStripe{1, 1, 1, 1}, kPad{0.15f, 0.15f, 0.2f, 1};
const Color kRocketYellow{1, 0.88f, 0.2f, 1}, kRocketRed{0.92f, 0.22f, 0.2f, 1}, kFlame{1, 0.55f, 0.1f, 1};
const Color kGemPink{1, 0.25f, 0.5f, 1}, kGemLight{1, 0.75f, 0.85f, 1};

void Part(engine::SceneObject& model, std::shared_ptr<engine::Mesh> mesh, Color colour, Vec3 at, float glow,
          Vec3 euler = {}) {
    Shape(model, std::move(mesh), colour, at, glow, euler);
}

engine::SceneObject& Model(engine::World& world, const char* name, Vec3 at = {}) {
    engine::SceneObject& model = world.createTemplate(name);
    model.transform().setLocalPosition(at);
    return model;
}

// Without a controller the model gets no Animator and simply stands still.
void Animate(engine::SceneObject& model, const std::shared_ptr<const engine::AnimatorController>& controller) {
    if (controller) model.addComponent<engine::Animator>().setController(controller);
}

// A gift box turned to show two faces and its top, ribbons crossing over it, a bow on the lid.
engine::SceneObject& ClosedBox(engine::World& world, const MysteryBoxAnimators& animators) {
    engine::SceneObject& box = Model(world, "MysteryBox", kBoxPoint);
    // The tilt sits on a child, so turning or scaling the root adds to it instead of overwriting
    // it.
    engine::SceneObject& turned = Bone(box, "Turned", {});
    turned.transform().setLocalEuler({18, 35, 0});
    Part(turned, prim::box({1.6f, 1.4f, 1.6f}), kBoxPurple, {0, -0.2f, 0}, 0.15f);
    // Both ribbons are 0.02 larger than the box in height and in length, so they stand out by 0.01
    // on each face they cross.
    Part(turned, prim::box({0.34f, 1.42f, 1.62f}), kRibbonGold, {0, -0.2f, 0}, 0.3f);
    Part(turned, prim::box({1.62f, 1.42f, 0.34f}), kRibbonGold, {0, -0.2f, 0}, 0.3f);
    // The box's top is at -0.2 + 0.7 = 0.5 and the lid's underside at 0.62 - 0.18 = 0.44, so the
    // lid reaches 0.06 down over the box. It is also 0.09 wider on each side. The ribbons and bow
    // hang on this bone and move with it.
    engine::SceneObject& lid = Bone(turned, "Lid", {0, 0.62f, 0});
    Part(lid, prim::box({1.78f, 0.36f, 1.78f}), kLidPurple, {}, 0.15f);
    Part(lid, prim::box({0.36f, 0.38f, 1.8f}), kRibbonGold, {}, 0.3f);
    Part(lid, prim::box({1.8f, 0.38f, 0.36f}), kRibbonGold, {}, 0.3f);
    Part(lid, prim::sphere(0.2f), kRibbonGold, {0, 0.3f, 0}, 0.35f);
    // The two loops mirror each other about the knot: x changes sign and so must the angle.
    Part(lid, prim::capsule(0.12f, 0.7f), kRibbonGold, {-0.22f, 0.32f, 0}, 0.35f, {0, 0, 60});
    Part(lid, prim::capsule(0.12f, 0.7f), kRibbonGold, {0.22f, 0.32f, 0}, 0.35f, {0, 0, -60});
    Animate(box, animators.box);
    return box;
}

// Rays fanned round a bright disc behind the box; they glow and do not take the light.
engine::SceneObject& Aura(engine::World& world, const MysteryBoxAnimators& animators) {
    engine::SceneObject& aura = Model(world, "EffectAura", kAuraPoint);
    engine::SceneObject& rays = Bone(aura, "Rays", {});
    constexpr int kRays = 12;
    for (int k = 0; k < kRays; ++k) {
        // Ray 3 has a = 90 degrees, which puts it at (-1.35, 0) with its long side turned to point
        // outward. Each ray covers 0.6 to 2.1 from the centre, so it starts within the disc of
        // radius 1.25 and leaves no gap. An even number of rays keeps the two colours alternating
        // all the way round.
        float a = 360.0f * static_cast<float>(k) / kRays, r = a * 3.14159265f / 180;
        Part(rays, prim::box({0.2f, 1.5f, 0.02f}), k % 2 ? kRayPale : kRayGold,
             {-1.35f * std::sin(r), 1.35f * std::cos(r), 0}, 1, {0, 0, a});
    }
    Part(aura, prim::cylinder(1.25f, 0.02f, 32), kRayPale, {0, 0, 0.05f}, 1, {90, 0, 0});
    Animate(aura, animators.aura);
    return aura;
}

// Gold and white sparks thrown out of the box as it bursts.
engine::SceneObject& Burst(engine::World& world) {
    engine::SceneObject& burst = Model(world, "EffectExplosion", kBoxPoint);
    auto& e = burst.addComponent<engine::ParticleEmitter>();
    e.bursts = {{0, 120}};
    e.duration = 1.0f;
    e.radius = 0.5f;
    // Towards the camera, which looks along +z.
    e.direction = {0, 0, -1};
    e.spreadDegrees = 80;
    e.startSpeedMin = 3;
    e.startSpeedMax = 8;
    // Shorter than the duration of 1, so sparks released at the start have faded out before the
    // emitter's time is up.
    e.lifetime = 0.9f;
    e.startSize = 0.3f;
    e.endSize = 0.05f;
    e.startColor = {1, 0.9f, 0.45f, 1};
    e.endColor = {1, 1, 1, 0};
    e.gravity = {0, -6, 0};
    e.additive = true;
    return burst;
}

// A coin stood up in front of a leaning stack.
engine::SceneObject& Coins(engine::World& world) {
    engine::SceneObject& coins = Model(world, "BonusCoins");
    for (int k = 0; k < 4; ++k) {
        // The four coins sit at -0.55, -0.35, -0.15 and 0.05. A rim is 0.18 thick and a face 0.2,
        // so the faces touch from coin to coin while the rims leave a thin line between them.
        // Changing the step means changing the thickness too.
        float y = -0.55f + 0.2f * static_cast<float>(k);
        Part(coins, prim::cylinder(0.55f, 0.18f, 24), kCoinRim, {0.45f + 0.03f * k, y, 0.3f}, 0.25f);
        Part(coins, prim::cylinder(0.42f, 0.2f, 24), kCoinFace, {0.45f + 0.03f * k, y, 0.3f}, 0.3f);
    }
    Part(coins, prim::cylinder(0.7f, 0.2f, 28), kCoinRim, {-0.35f, 0.05f, 0}, 0.25f, {90, 0, 0});
    Part(coins, prim::cylinder(0.54f, 0.24f, 28), kCoinFace, {-0.35f, 0.05f, 0}, 0.35f, {90, 0, 0});
    // Its front lies at z = -0.14 and that of the coin's face at -0.12, so the mark stands out by
    // 0.02 towards the viewer.
    Part(coins, prim::box({0.14f, 0.5f, 0.26f}), kCoinRim, {-0.35f, 0.05f, -0.01f}, 0.3f);
    return coins;
}

// A key lying across the view: a ring bow, a shaft and two bits.
engine::SceneObject& Key(engine::World& world) {
    engine::SceneObject& key = Model(world, "BonusKey");
    engine::SceneObject& turned = Bone(key, "Turned", {});
    turned.transform().setLocalEuler({0, 0, 30});
    constexpr int kBeads = 10;
    for (int k = 0; k < kBeads; ++k) {
        // Ten beads on a circle of radius 0.38 lie about 0.23 apart; with a radius of 0.16 each
        // they overlap and read as a closed ring. Fewer or smaller beads could open gaps.
        float r = 6.2831853f * static_cast<float>(k) / kBeads;
        Part(turned, prim::sphere(0.16f), kKeyBlue, {-0.75f + 0.38f * std::cos(r), 0.38f * std::sin(r), 0}, 0.3f);
    }
    // Runs from x = -0.4 to 0.9, so its left end is buried in the ring's nearest bead, centred at
    // -0.37.
    Part(turned, prim::box({1.3f, 0.2f, 0.2f}), kKeyBlue, {0.25f, 0, 0}, 0.3f);
    Part(turned, prim::box({0.16f, 0.36f, 0.2f}), kKeyDark, {0.72f, -0.22f, 0}, 0.3f);
    Part(turned, prim::box({0.16f, 0.26f, 0.2f}), kKeyDark, {0.45f, -0.18f, 0}, 0.3f);
    return key;
}

// A board seen from above its nose: a flat deck with round ends, a stripe down it and two pads under it.
engine::SceneObject& Hoverboard(engine::World& world) {
    engine::SceneObject& board = Model(world, "BonusHoverboard");
    engine::SceneObject& turned = Bone(board, "Turned", {});
    turned.transform().setLocalEuler({-50, 0, 35});
    Part(turned, prim::box({0.9f, 0.14f, 1.6f}), kDeckCyan, {}, 0.25f);
    // The radius is half the deck's width and the centres lie on the deck's ends, so the sides run
    // smoothly into the curves; the board comes to 1.6 + 0.9 = 2.5 long.
    for (float z : {-0.8f, 0.8f}) Part(turned, prim::cylinder(0.45f, 0.14f, 24), kDeckCyan, {0, 0, z}, 0.25f);
    Part(turned, prim::box({0.18f, 0.16f, 2.0f}), kDeckStripe, {0, 0.01f, 0}, 0.4f);
    for (float z : {-0.7f, 0.7f}) Part(turned, prim::box({0.7f, 0.2f, 0.3f}), kPad, {0, -0.16f, z}, 0.1f);
    return board;
}

// A rocket canister: body, red nose, three fins and a flame.
engine::SceneObject& HeadStart(engine::World& world) {
    engine::SceneObject& rocket = Model(world, "BonusHeadStart");
    engine::SceneObject& turned = Bone(rocket, "Turned", {});
    turned.transform().setLocalEuler({0, 0, -30});
    Part(turned, prim::cylinder(0.38f, 1.3f, 24), kRocketYellow, {}, 0.25f);
    // Centred on the top of the body with the same radius, so its lower half is hidden and the
    // rest forms a dome.
    Part(turned, prim::sphere(0.38f, 20), kRocketRed, {0, 0.65f, 0}, 0.25f);
    Part(turned, prim::box({0.2f, 0.2f, 0.78f}), kRocketRed, {0, 0.2f, 0}, 0.25f);
    for (float a : {0.0f, 120.0f, 240.0f}) {
        float r = a * 3.14159265f / 180;
        // The fin at 120 degrees stands at x = 0.36, z = -0.21. Turning it by the same angle keeps
        // its long side pointing outward, from 0.24 to 0.6 off the axis, so its root stays inside
        // the body of radius 0.38.
        Part(turned, prim::box({0.08f, 0.5f, 0.36f}), kRocketRed, {0.42f * std::sin(r), -0.5f, 0.42f * std::cos(r)}, 0.2f,
             {0, a, 0});
    }
    Part(turned, prim::sphere(0.28f), kFlame, {0, -0.9f, 0}, 1);
    return rocket;
}

// A cut gem with a bright facet and a band round its middle.
engine::SceneObject& ScoreBooster(engine::World& world) {
    engine::SceneObject& gem = Model(world, "BonusScoreBooster");
    Part(gem, prim::box({0.95f, 0.95f, 0.95f}), kGemPink, {0, 0.15f, 0}, 0.35f, {35, 0, 45});
    // Eight segments give the band flat sides, in keeping with a cut stone.
    Part(gem, prim::cylinder(0.72f, 0.14f, 8), kGemLight, {0, 0.15f, 0}, 0.5f);
    // Takes the same angles as the cube, so the facet stays parallel to its faces; change both
    // together.
    Part(gem, prim::box({0.3f, 0.3f, 0.98f}), kGemLight, {-0.2f, 0.35f, 0}, 0.6f, {35, 0, 45});
    return gem;
}

}  // namespace

// The result holds plain pointers to templates created in the world.
MysteryBoxModels BuildMysteryBoxModels(engine::World& world, const MysteryBoxAnimators& animators) {
    MysteryBoxModels m;
    m.box = &ClosedBox(world, animators);
    m.aura = &Aura(world, animators);
    m.burst = &Burst(world);
    // The position in this list is the reward's index, so reordering it changes which model an
    // index gives.
    m.rewards = {&Coins(world), &Key(world), &Hoverboard(world), &HeadStart(world), &ScoreBooster(world)};
    const int layer = engine::Layers::index("Vexa-Hero");
    if (layer < 0) return m;  // a world without the game's layers: everything stays on the default one
    // Set once the models are complete, because the recursive call reaches just the children
    // present at that moment.
    for (engine::SceneObject* model : {m.box, m.aura, m.burst}) model->setLayerRecursive(layer);
    for (engine::SceneObject* model : m.rewards) model->setLayerRecursive(layer);
    return m;
}

}  // namespace content
