/*
 * Builds three particle emitters and hands their objects to the main page, which is how the rest
 * of the game reaches them. The speed lines are a child of the camera and so move with it, while
 * the two bursts hang under the main root and carry a FollowHero component. None of them starts on
 * its own.
 */
#include "content/RunParticles.h"

#include "effects/FollowHero.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/SceneObject.h"
#include "ui/PageMainGame.h"

namespace content {
namespace {

engine::ParticleEmitter& Effect(engine::SceneObject& parent, const char* name, engine::Vec3 at) {
    engine::SceneObject& o = parent.createChild(name);
    o.transform().setLocalPosition(at);
    auto& e = o.addComponent<engine::ParticleEmitter>();
    // Building or enabling an effect must not fire it; it waits until it is played.
    e.playOnEnable = false;
    return e;
}

// Thin white streaks rushing at the camera from ahead.
engine::SceneObject& SpeedLines(engine::SceneObject& camera) {
    engine::ParticleEmitter& e = Effect(camera, "ParSpeedFly", {0, 0, 14});
    e.loop = true;
    e.rate = 90;
    // The streaks start 14 units out and live 0.3 seconds, so at 45 to 65 units per second they
    // cover 13.5 to 19.5 units, about the distance back to the camera or just past it.
    e.direction = {0, 0, -1};
    e.spreadDegrees = 8;
    e.radius = 6;
    e.startSpeedMin = 45;
    e.startSpeedMax = 65;
    e.lifetime = 0.3f;
    e.startSize = 0.12f;
    e.endSize = 0.04f;
    e.startColor = {1, 1, 1, 0.8f};
    e.endColor = {0.8f, 0.9f, 1, 0};
    e.gravity = {0, 0, 0};
    return e.object();
}

// A ring of sparkles bursting out around the hero.
engine::SceneObject& RebornBurst(engine::SceneObject& root) {
    engine::ParticleEmitter& e = Effect(root, "ParReborn", {0, 1.5f, 0});
    e.bursts = {{0, 90}};
    e.duration = 0.8f;
    e.radius = 1.2f;
    e.spreadDegrees = 80;
    e.startSpeedMin = 4;
    e.startSpeedMax = 9;
    e.lifetime = 0.8f;
    e.startSize = 0.35f;
    e.endSize = 0.05f;
    e.startColor = {0.55f, 0.95f, 1, 1};
    e.endColor = {1, 1, 1, 0};
    e.gravity = {0, -2, 0};
    e.object().addComponent<FollowHero>();
    return e.object();
}

// Board shards flung up and falling back.
engine::SceneObject& BoardShards(engine::SceneObject& root) {
    engine::ParticleEmitter& e = Effect(root, "ParSkisCollider", {0, 0.4f, 0});
    e.bursts = {{0, 40}};
    e.duration = 0.9f;
    e.spreadDegrees = 60;
    e.startSpeedMin = 5;
    e.startSpeedMax = 10;
    e.lifetime = 0.9f;
    e.startSize = 0.3f;
    e.endSize = 0.15f;
    e.startColor = {0.3f, 0.85f, 1, 1};
    e.endColor = {0.1f, 0.45f, 0.95f, 0.2f};
    // A shard thrown straight up at 10 peaks after 0.4 seconds, 2 units up, and is below its start
    // again before its 0.9 seconds are over. Weaker gravity would let it fade in mid-air.
    e.gravity = {0, -25, 0};
    // Repeats the 0.4 height of the emitter's start position; change the two together.
    e.object().addComponent<FollowHero>().offset = {0, 0.4f, 0};
    return e.object();
}

}  // namespace

void BuildRunParticles(engine::SceneObject& camera, engine::SceneObject& mainRoot, PageMainGame& page) {
    page.parSpeedFly = &SpeedLines(camera);
    page.parReborn = &RebornBurst(mainRoot);
    page.parSkisCollider = &BoardShards(mainRoot);
}

}  // namespace content
