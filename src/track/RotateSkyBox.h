#pragma once
// Turns the sky slowly, unless effects are set to low.
#include <memory>

#include "platform/scene/Component.h"

namespace engine {
class Material;
}

class RotateSkyBox : public engine::ComponentOf<RotateSkyBox> {
public:
    std::string_view typeName() const override { return "RotateSkyBox"; }
    void onAttach() override { enableUpdate(); }
    void update(float dt) override;

    std::shared_ptr<engine::Material> myMatSky;
    float speed = 1.0f;  // degrees per second
};
