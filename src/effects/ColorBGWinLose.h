#pragma once
// Tints a result backdrop for a win or a loss: its background and glow materials.
#include <memory>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class Material;
}

class ColorBGWinLose : public engine::ComponentOf<ColorBGWinLose> {
public:
    std::string_view typeName() const override { return "ColorBGWinLose"; }

    std::shared_ptr<engine::Material> matBackground, matGlow;
    engine::Color winBackground{0.10f, 0.55f, 0.25f, 1}, loseBackground{0.55f, 0.12f, 0.12f, 1};
    engine::Color winGlow{0.55f, 1, 0.55f, 1}, loseGlow{1, 0.55f, 0.45f, 1};

    void SetColor(bool winStatus);
};
