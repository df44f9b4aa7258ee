#pragma once
// Drives the curved world from a scene object: while it is enabled and its
// object active, its four amounts bend every renderer whose `curved` flag is
// on; switching the object off straightens the world. Game code changes the
// amounts at any time; they take effect in the same frame's late update.
#include "platform/render/CurvedWorld.h"
#include "platform/scene/Component.h"

namespace engine {

class CurveController : public ComponentOf<CurveController> {
public:
    std::string_view typeName() const override { return "CurveController"; }

    float bendX = 0, bendY = 0;  // thousandths of offset per squared unit of distance
    float biasX = 0, biasY = 0;  // distance ahead of the camera where each bend begins

    void onAttach() override { enableLateUpdate(); }
    void onEnable() override { apply(true); }
    void lateUpdate(float) override { apply(true); }
    void onDisable() override { apply(false); }

private:
    void apply(bool on);
};

}  // namespace engine
