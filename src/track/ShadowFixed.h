#pragma once
// The hero's blob shadow: laid on the ground found straight below the hero,
// hidden with no ground within reach and on the bonus road.
#include "platform/physics/Contact.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class ShadowFixed : public engine::ComponentOf<ShadowFixed> {
public:
    std::string_view typeName() const override { return "ShadowFixed"; }
    static void RegisterOperations(engine::Operations<ShadowFixed>& ops);
    void onAttach() override { enableUpdate(); }
    void update(float dt) override;
    void onDetach() override { RemoveShadow(); }

    void RemoveShadow();
    void SetActiveShadow(bool value);

    const engine::SceneObject* fakeShadow = nullptr;  // template
    engine::SceneObject* pointRaycast = nullptr;
    uint32_t colliderAllow = 0xffffffffu;
    engine::Handle shadowShow;  // the shadow now shown; it lives under a page, not under the hero
    engine::RaycastHit hit;

private:
    static constexpr float kReach = 50.0f, kLift = 0.1f;
    void Hide();
};
