#pragma once
// Bends the world slowly at random: each of the curve controller's four
// amounts drifts at a rate drawn from its range (scaled by the game speed)
// until it reaches a bound, then a new rate is drawn. Still outside a run.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class CurveController;
}

class CurvedController : public engine::ComponentOf<CurvedController> {
public:
    std::string_view typeName() const override { return "CurvedController"; }
    void onAttach() override;
    void onStart() override;
    void fixedUpdate(float step) override;

    float maxXBend = 0, minXBend = 0;
    float maxXBias = 0, minXBias = 0;
    float maxYBend = 0, minYBend = 0;
    float maxYBias = 0, minYBias = 0;
    engine::Vec2 speedXBend{-0.01f, 0.01f}, speedYBend{-0.01f, 0.01f};
    engine::Vec2 speedXBias{-0.01f, 0.01f}, speedYBias{-0.01f, 0.01f};
    bool mesRunXBend = false, mesRunYBend = false, mesRunXBias = false, mesRunYBias = false;
    float valueXBend = 0, valueYBend = 0, valueXBias = 0, valueYBias = 0;
    engine::CurveController* myCurved = nullptr;

private:
    // One value's step: draw a rate, or move by it and stop at a bound.
    static void Drift(float& amount, float min, float max, engine::Vec2 speed, bool& running, float& rate);
};
