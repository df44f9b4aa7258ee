#pragma once
// The characters' templates, one for each character of the catalogue: its
// figure built from primitives on the shared skeleton (power-up and board
// models attach to its bones), its rigid body, the body collider child
// `myCollider` (the same for every character, so that none plays differently),
// the ground-ray marker `pointCheckRay`, every clip and the tuning that makes
// it play well on this track, the controller carrying the character's code,
// price, description row and sale badge, and the power-ups with its body type.
// SpawnHero instantiates the first into the world as Modules::mainCharacter.
#include <vector>

#include "platform/math/Vec.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

// Gravity of the run (content/hero/tuning.json, -40 units/s² built in). With
// the template's tuning a normal jump rises 5 units in about 0.3 s, hovers 0.2 s
// and falls back in about 0.3 s: it clears a 4-unit obstacle for about 0.35 s,
// 10 units of track at 30 units/s, 20 at 58.
engine::Vec3 RunGravity();

// Every character's template, in the catalogue's order (built once; later calls return the same ones).
std::vector<engine::SceneObject*> HeroTemplates(engine::World& world);
// The first character's: the runner every player starts with.
engine::SceneObject& HeroTemplate(engine::World& world);
// A playing hero at `position` (feet), registered as Modules::mainCharacter;
// gives the world its physics and animation services and the run's gravity
// when it has none yet.
engine::SceneObject& SpawnHero(engine::World& world, engine::Vec3 position = {});

}  // namespace content
