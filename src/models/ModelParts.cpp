/*
 * Builds the pieces a figure is made of: empty bones that only carry a position, and mesh parts
 * hung under them. UnitShape picks a shared unit mesh and stretches it through the part's scale,
 * while Shape places whatever mesh it is handed and gives it a material of its own. Because the
 * meshes are kept in static storage, parts differ in size, colour and glow without new geometry.
 */
#include "models/ModelParts.h"

#include <cmath>
#include <map>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/SceneObject.h"

namespace content {
namespace {

// A capsule keeps round ends only if it is stretched evenly: one mesh per
// height-to-width ratio, in twentieths.
std::shared_ptr<engine::Mesh> UnitCapsule(float ratio) {
    static std::map<int, std::shared_ptr<engine::Mesh>> meshes;
    // The ratio becomes a whole number of twentieths, so near-equal ratios share a mesh: 1.5 gives
    // key 30. Anything below 1 is raised to 20, so a capsule is never shorter than it is wide.
    int key = std::max(20, static_cast<int>(std::lround(ratio * 20)));
    auto& m = meshes[key];
    if (!m) m = engine::primitives::capsule(0.5f, static_cast<float>(key) / 20, 12, 5);
    return m;
}

std::shared_ptr<engine::Mesh> UnitMesh(PartShape shape) {
    // Figures are small on screen: fourteen sides round them as well as more would.
    static const std::shared_ptr<engine::Mesh> box = engine::primitives::box({1, 1, 1}),
                                               sphere = engine::primitives::sphere(0.5f, 14, 8),
                                               cylinder = engine::primitives::cylinder(0.5f, 1, 14),
                                               wedge = engine::primitives::wedge({1, 1, 1});
    switch (shape) {
        case PartShape::sphere: return sphere;
        case PartShape::cylinder: return cylinder;
        case PartShape::wedge: return wedge;
        // Capsules would also end here as boxes; UnitShape takes them out before asking.
        default: return box;
    }
}

}  // namespace

engine::SceneObject& Bone(engine::SceneObject& parent, const char* name, engine::Vec3 at) {
    engine::SceneObject& bone = parent.createChild(name);
    bone.transform().setLocalPosition(at);
    return bone;
}

engine::SceneObject& Shape(engine::SceneObject& bone, std::shared_ptr<engine::Mesh> mesh, engine::Color colour,
                           engine::Vec3 offset, float glow, engine::Vec3 euler) {
    engine::SceneObject& part = bone.createChild("Mesh");
    part.transform().setLocalPosition(offset);
    part.transform().setLocalEuler(euler);
    auto material = engine::Material::make(colour);
    if (glow > 0) material->setFloat("_Emission", glow);
    part.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material)).castShadow = true;
    return part;
}

engine::SceneObject& UnitShape(engine::SceneObject& bone, PartShape shape, engine::Vec3 size, engine::Color colour,
                               engine::Vec3 offset, float glow, engine::Vec3 euler) {
    if (shape != PartShape::capsule) {
        engine::SceneObject& part = Shape(bone, UnitMesh(shape), colour, offset, glow, euler);
        part.transform().setLocalScale(size);
        return part;
    }
    // Round ends across x; z may flatten it.
    float width = size.x;
    engine::SceneObject& part = Shape(bone, UnitCapsule(size.y / width), colour, offset, glow, euler);
    // The mesh already holds the height ratio, so y is scaled by the width, not by size.y. A size
    // of {0.4, 0.6, 0.2} takes the mesh for 1.5, and 1.5 times 0.4 gives back the height of 0.6.
    part.transform().setLocalScale({width, width, size.z});
    return part;
}

}  // namespace content
