#pragma once
// Turns its object about its own z axis at a steady speed, every physics step
// (light rays behind a prize, spinning glows).
#include "platform/scene/Component.h"

class RotateQuads : public engine::ComponentOf<RotateQuads> {
public:
    std::string_view typeName() const override { return "RotateQuads"; }
    void onAttach() override { enableFixedUpdate(); }
    void fixedUpdate(float dt) override;

    float speedRotate = 100;  // degrees per second
};
