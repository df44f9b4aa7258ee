#pragma once
// Gives a generic hoverboard model (a pickup on the track) the look of the
// hoverboard in use: each time it is enabled, its parent's mesh and material
// become those of the entry whose code is Modules::codeSkisUse; a code with
// no entry leaves the look as it is.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

struct SetupMeshHoverboard {
    std::string id;
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
};

class ChangeMeshHoverboard : public engine::ComponentOf<ChangeMeshHoverboard> {
public:
    std::string_view typeName() const override { return "ChangeMeshHoverboard"; }
    void onEnable() override;

    std::vector<SetupMeshHoverboard> listHoverboard;
};
