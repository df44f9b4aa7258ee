#pragma once
// Tilts a particle stream by the screen's shape: steeper on a portrait
// screen, flatter on a landscape one, so that it crosses the picture the same way.
#include "platform/scene/Component.h"

class RotateParticleSpeed : public engine::ComponentOf<RotateParticleSpeed> {
public:
    std::string_view typeName() const override { return "RotateParticleSpeed"; }
    void onAttach() override { enableUpdate(); }
    void update(float dt) override;
    // The y angle for a screen of this size, in degrees.
    float AngleFor(int width, int height) const;

private:
    float numChange = 15;
};
