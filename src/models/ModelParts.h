#pragma once
// Pieces of the figures built from primitives (the characters, the chaser, the
// power-up and hoverboard models): a named bone and a shadow-casting primitive
// under it.
#include <memory>

#include "platform/math/Vec.h"

namespace engine {
class Mesh;
class SceneObject;
}  // namespace engine

namespace content {

enum class PartShape { box, sphere, cylinder, capsule, wedge };

engine::SceneObject& Bone(engine::SceneObject& parent, const char* name, engine::Vec3 at);
// A child "Mesh" of `bone` at `offset` drawing `mesh` in `colour`; `glow` is the part that ignores the light.
engine::SceneObject& Shape(engine::SceneObject& bone, std::shared_ptr<engine::Mesh> mesh, engine::Color colour,
                           engine::Vec3 offset, float glow = 0, engine::Vec3 euler = {});
// The same with a unit primitive stretched to `size` (its whole extents). Every
// figure shares one mesh per shape (a capsule: per shape of its ends), so the
// renderer draws a figure's parts of one shape, and all figures' together, in one call.
engine::SceneObject& UnitShape(engine::SceneObject& bone, PartShape shape, engine::Vec3 size, engine::Color colour,
                               engine::Vec3 offset, float glow = 0, engine::Vec3 euler = {});

}  // namespace content
