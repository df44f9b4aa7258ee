#pragma once
// Draws a mesh with a material at its object's placement. The object's layer
// is its render layer (cameras cull by layer mask). Renderers sharing mesh and
// material are drawn together in one instanced call.
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace engine {

class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat) : mesh(std::move(m)), material(std::move(mat)) {}
    std::string_view typeName() const override { return "MeshRenderer"; }

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    // Flattened onto the shadow plane along the light (RenderSettings).
    bool castShadow = false;
    // Bent by the curved world (off for the sky backdrop, UI-like quads).
    bool curved = true;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
