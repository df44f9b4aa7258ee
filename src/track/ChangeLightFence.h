#pragma once
// A traffic light that cycles red, green, (yellow,) red at random intervals
// by swapping its mesh's material.
#include <memory>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

class ChangeLightFence : public engine::ComponentOf<ChangeLightFence> {
public:
    std::string_view typeName() const override { return "ChangeLightFence"; }
    static void RegisterOperations(engine::Operations<ChangeLightFence>& ops);
    void onAttach() override;
    void onStart() override;

    void UpdateNewLight();

    std::shared_ptr<engine::Material> lightRed, lightGreen, lightYellow;  // yellow may be absent
    engine::Vec2 timeChange{5, 10};
    bool lightRedNow = true;
    bool lightYellowNow = false;
    engine::MeshRenderer* myMesh = nullptr;

private:
    void Show(const std::shared_ptr<engine::Material>& m);
    void ScheduleNext();
};
