#pragma once
// A 3D model shown in a UI element it is a child of (a list entry's small
// character): every frame it is put where the element lies in `view`, the UI
// element that shows the picture of `camera` (a parallel camera whose view is
// as many units high as `view` is canvas units), `offset` canvas units from
// the element's centre. The model's own rotation and scale stay as they are.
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

    // Neither is owned: the page's, which outlive its entries.
    engine::SceneObject* camera = nullptr;
    engine::SceneObject* view = nullptr;
    engine::Vec3 offset{};
};
