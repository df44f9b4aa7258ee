#pragma once
// Sunlight along the object's forward axis. The renderer uses the first
// enabled one; with none, only the ambient light of RenderSettings remains.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {

class DirectionalLight : public ComponentOf<DirectionalLight> {
public:
    std::string_view typeName() const override { return "DirectionalLight"; }

    Color color{1, 0.97f, 0.9f, 1};
    float intensity = 1;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
