#pragma once
// The collision description of one obstacle part, read by the hero's contact
// rules and by the sweeps that clear obstacles around the hero.
#include "core/GameTypes.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

class BarrierInformation : public engine::ComponentOf<BarrierInformation> {
public:
    std::string_view typeName() const override { return "BarrierInformation"; }
    void onAttach() override;
    void onCloned(const engine::CloneMap& map) override { map.remap(parentBarrier); }

    bool supportSkis = false;
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool isWallLeft = false;
    bool isWallRight = false;
    bool neverDestroy = false;
    // The obstacle's root, hidden when the obstacle is cleared; an ancestor or the own object.
    engine::SceneObject* parentBarrier = nullptr;
};
