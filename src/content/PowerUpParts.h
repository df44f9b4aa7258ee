#pragma once
// What every model worn by a character carries: its attachment entry for each
// body type of the catalogue, its magnet, its particle effects.
#include "core/GameTypes.h"
#include "hero/PowerUpTuning.h"
#include "models/CharacterCatalogue.h"
#include "platform/math/Vec.h"

namespace engine {
class ParticleEmitter;
class SceneObject;
}  // namespace engine

namespace content {

// One entry a body type: the model hangs from `bone` at `at`, turned by `angle`.
// With `withFeet` it is scaled with the body's feet when attached with scaling.
void AttachToEveryBody(engine::SceneObject& model, const CharacterCatalogue& catalogue, const char* bone, engine::Vec3 at,
                       engine::Vec3 angle = {}, bool withFeet = false);
void AddPowerUpMagnet(engine::SceneObject& model, TypeMagnet type, const MagnetTuning& tuning);
// A small burst or flame of `colour` fading out, at `at` on a child `name`.
engine::ParticleEmitter& PowerUpEmitter(engine::SceneObject& parent, const char* name, engine::Vec3 at, engine::Color colour);

}  // namespace content
