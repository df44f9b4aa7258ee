#pragma once
// A pooled effect: its sound and the particle systems of its direct children,
// started together; asked whether it is still playing before it is reused.
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

class PlayParticle : public engine::ComponentOf<PlayParticle> {
public:
    std::string_view typeName() const override { return "PlayParticle"; }
    static void RegisterOperations(engine::Operations<PlayParticle>& ops);

    // Whether the particle system of the first child is still playing.
    bool IsPlay() const;
    // `isCoins`: the sound is a coin's, with the rising pitch.
    void Play(bool isCoins);

    engine::ClipRef audioPlay;
};
