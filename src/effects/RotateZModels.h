#pragma once
// Turns a model about its own z axis while switched on; switched off, it
// stands again at its rest angle (the highlighted hoverboard of a list turns,
// the others stand still).
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

class RotateZModels : public engine::ComponentOf<RotateZModels> {
public:
    std::string_view typeName() const override { return "RotateZModels"; }
    static void RegisterOperations(engine::Operations<RotateZModels>& ops);
    void onAttach() override { enableFixedUpdate(); }
    void fixedUpdate(float dt) override;

    void StartRotate();
    void StopRotate();

    float speedRotate = 100;  // degrees per second
    bool startStatus = false;
    engine::Vec3 originAngle{};  // world Euler degrees at rest
};
