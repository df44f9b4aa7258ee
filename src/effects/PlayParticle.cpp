/*
 * Plays one sound and starts the emitters of the direct children; deeper ones are not reached.
 */
#include "effects/PlayParticle.h"

#include "core/Modules.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/SceneObject.h"

void PlayParticle::RegisterOperations(engine::Operations<PlayParticle>& ops) { ops.add("Play", &PlayParticle::Play); }

// The first child stands for the whole effect. Without a child, or without an emitter on it, the
// effect counts as finished.
bool PlayParticle::IsPlay() const {
    engine::SceneObject* first = object().childCount() > 0 ? object().child(0) : nullptr;
    auto* particles = first ? first->getComponent<engine::ParticleEmitter>() : nullptr;
    return particles && particles->isPlaying();
}

void PlayParticle::Play(bool isCoins) {
    Modules::PlayAudioClipFree(audioPlay, isCoins);
    for (size_t i = 0; i < object().childCount(); ++i)
        if (auto* particles = object().child(i)->getComponent<engine::ParticleEmitter>()) particles->play();
}
