#pragma once
// Keeps an effect at the hero (plus `offset`), so bursts played for the hero
// (revive, board break, balloon smoke) start where it stands in any lane.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

class FollowHero : public engine::ComponentOf<FollowHero> {
public:
    std::string_view typeName() const override { return "FollowHero"; }
    void onAttach() override { enableLateUpdate(); }
    void lateUpdate(float dt) override;

    engine::Vec3 offset{0, 1.5f, 0};
};
