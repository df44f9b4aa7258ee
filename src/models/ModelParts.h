#pragma once
// Pieces of the figures built from primitives (the runner, the chaser, the
// power-up models): a named bone and a shadow-casting primitive under it.
#include <memory>

#include "platform/math/Vec.h"

namespace engine {
class Mesh;
class SceneObject;
}  // namespace engine

namespace content {

engine::SceneObject& Bone(engine::SceneObject& parent, const char* name, engine::Vec3 at);
// A child "Mesh" of `bone` at `offset` drawing `mesh` in `colour`; `glow` is the part that ignores the light.
void Shape(engine::SceneObject& bone, std::shared_ptr<engine::Mesh> mesh, engine::Color colour, engine::Vec3 offset,
           float glow = 0, engine::Vec3 euler = {});

}  // namespace content
