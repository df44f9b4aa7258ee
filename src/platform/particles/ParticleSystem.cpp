/*
 * Creates the World's particle system on demand and steps its emitters, held as plain pointers, so
 * an emitter must be removed before it is destroyed.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>

#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/World.h"

namespace engine {

ParticleSystem& ParticleSystem::of(World& world) {
    if (ParticleSystem* s = world.system<ParticleSystem>()) return *s;
    return world.addSystem<ParticleSystem>();
}

void ParticleSystem::remove(ParticleEmitter& e) { std::erase(emitters_, &e); }

void ParticleSystem::frame(World&, float dt) {
    for (ParticleEmitter* e : emitters_) e->simulate(dt);
}

}  // namespace engine
