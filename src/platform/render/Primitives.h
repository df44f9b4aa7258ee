#pragma once
// Meshes made from primitives, centred on the origin, y up. Combine them into
// models with Mesh::append. Bad sizes (zero or negative) give an empty mesh.
#include <memory>

#include "platform/render/Mesh.h"

namespace engine {

namespace primitives {

std::shared_ptr<Mesh> box(Vec3 size);
// Upright (along y).
std::shared_ptr<Mesh> cylinder(float radius, float height, int segments = 16);
std::shared_ptr<Mesh> sphere(float radius, int segments = 16, int rings = 10);
// Upright; `height` is the total height including both caps.
std::shared_ptr<Mesh> capsule(float radius, float height, int segments = 16, int rings = 8);
// In the xy plane, facing -z (towards a camera looking down +z).
std::shared_ptr<Mesh> quad(float width, float height);
// In the xz plane, facing up, cut into a grid of cells: the curved world bends
// vertices, so long ground needs enough of them to bend smoothly.
std::shared_ptr<Mesh> plane(float width, float depth, int cellsX = 1, int cellsZ = 1);
// A ramp: flat at z = -depth/2, `height` high at z = +depth/2.
std::shared_ptr<Mesh> wedge(Vec3 size);

}  // namespace primitives

}  // namespace engine
