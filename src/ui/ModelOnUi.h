#pragma once
// A 3D model shown in a UI element it is a child of (a list entry's small
// character): every frame it is put where the element is drawn, `offset`
// canvas units from the element's centre, as seen by `camera`, a parallel
// camera whose units are canvas units (it keeps that camera's height matched
// to the canvas). The model's own rotation and scale stay as they are.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
}

class ModelOnUi : public engine::ComponentOf<ModelOnUi> {
public:
    // How far in front of the camera the models stand; they are drawn in parallel, so only order matters.
    static constexpr float kDepth = 100;

    std::string_view typeName() const override { return "ModelOnUi"; }
    void onAttach() override { enableLateUpdate(); }
    void lateUpdate(float dt) override;

    engine::SceneObject* camera = nullptr;  // not owned: the page's, which outlives its entries
    engine::Vec3 offset{};
};
