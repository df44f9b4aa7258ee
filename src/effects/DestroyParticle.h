#pragma once
// A one-off effect: plays its sound (one drawn from `listSound` when there are
// several) as it is made, and removes itself once its particles are done.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

class DestroyParticle : public engine::ComponentOf<DestroyParticle> {
public:
    std::string_view typeName() const override { return "DestroyParticle"; }
    void onAttach() override;

    engine::ClipRef sound;
    std::vector<engine::ClipRef> listSound;
    // Seconds the object outlives its particle system; below 0 it is kept.
    float timeMore = 0;
};
