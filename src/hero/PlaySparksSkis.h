#pragma once
// Sparks from one side of a hoverboard while it grinds along a wall.
#include "platform/scene/Component.h"

namespace engine {
class ParticleEmitter;
}

class PlaySparksSkis : public engine::ComponentOf<PlaySparksSkis> {
public:
    std::string_view typeName() const override { return "PlaySparksSkis"; }
    static void RegisterOperations(engine::Operations<PlaySparksSkis>& ops);
    void onCloned(const engine::CloneMap& map) override;
    void PlayParticle(bool leftSide);

    engine::ParticleEmitter* parLeft = nullptr;
    engine::ParticleEmitter* parRight = nullptr;
};
