/*
 * Gives built objects a renderer made of two cached parts: a unit mesh looked up by shape and a
 * material looked up by colour and glow. Both caches fill on first use and last as long as the
 * program, so changing a cached material changes every object that uses it.
 */
#include "track/ShapeRenderers.h"

#include <map>
#include <memory>
#include <tuple>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/SceneObject.h"
#include "track/ChangeLightFence.h"

namespace content {
namespace {

constexpr int kGroundCells = 24;  // along z: a 60-unit slab bends in 2.5-unit steps

// A null entry means not built yet. The ground form ignores the shape and lays a finely cut plane
// over a plain box.
std::shared_ptr<engine::Mesh> UnitMesh(ShapeKind shape, bool ground) {
    static std::map<std::pair<ShapeKind, bool>, std::shared_ptr<engine::Mesh>> meshes;
    auto& m = meshes[{shape, ground}];
    if (m) return m;
    if (ground) {
        m = std::make_shared<engine::Mesh>();
        m->append(*engine::primitives::plane(1, 1, 1, kGroundCells), engine::Mat4::translation({0, 0.5f, 0}));
        m->append(*engine::primitives::box({1, 1, 1}));
        return m;
    }
    switch (shape) {
        case ShapeKind::cylinder: m = engine::primitives::cylinder(0.5f, 1); break;
        case ShapeKind::sphere: m = engine::primitives::sphere(0.5f); break;
        case ShapeKind::wedge: m = engine::primitives::wedge({1, 1, 1}); break;
        default: m = engine::primitives::box({1, 1, 1}); break;
    }
    return m;
}

// Glow is part of the key, so lit and unlit forms of one colour stay separate. Alpha 0.5 gives a
// transparent material, alpha 1 an opaque one.
std::shared_ptr<engine::Material> SharedMaterial(const Colour& c, bool glowing) {
    static std::map<std::tuple<float, float, float, float, bool>, std::shared_ptr<engine::Material>> materials;
    auto& m = materials[{c.r, c.g, c.b, c.a, glowing}];
    if (m) return m;
    m = engine::Material::make({c.r, c.g, c.b, c.a});
    m->transparent = c.a < 1;
    if (glowing) m->setFloat("_Emission", 1);
    return m;
}

}  // namespace

void AddShapeRenderer(engine::SceneObject& o, ShapeKind shape, const Colour& colour, bool glowing, bool ground) {
    o.addComponent<engine::MeshRenderer>(UnitMesh(shape, ground), SharedMaterial(colour, glowing));
}

}  // namespace content

namespace content {

// Lamps take their materials from the same cache, so all of them share these three.
void AddTrafficLight(engine::SceneObject& o) {
    auto& light = o.addComponent<ChangeLightFence>();
    light.lightRed = SharedMaterial({1.0f, 0.23f, 0.19f, 1}, true);
    light.lightGreen = SharedMaterial({0.2f, 0.9f, 0.35f, 1}, true);
    light.lightYellow = SharedMaterial({1.0f, 0.8f, 0.1f, 1}, true);
}

}  // namespace content
