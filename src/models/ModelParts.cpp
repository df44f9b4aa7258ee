#include "models/ModelParts.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace content {

engine::SceneObject& Bone(engine::SceneObject& parent, const char* name, engine::Vec3 at) {
    engine::SceneObject& bone = parent.createChild(name);
    bone.transform().setLocalPosition(at);
    return bone;
}

void Shape(engine::SceneObject& bone, std::shared_ptr<engine::Mesh> mesh, engine::Color colour, engine::Vec3 offset,
           float glow, engine::Vec3 euler) {
    engine::SceneObject& part = bone.createChild("Mesh");
    part.transform().setLocalPosition(offset);
    part.transform().setLocalEuler(euler);
    auto material = engine::Material::make(colour);
    if (glow > 0) material->setFloat("_Emission", glow);
    part.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material)).castShadow = true;
}

}  // namespace content
