/*
 * Restarts the spark emitter of the chosen board side, called directly or through its registered
 * operation name.
 */
#include "hero/PlaySparksSkis.h"

#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/CloneMap.h"

void PlaySparksSkis::RegisterOperations(engine::Operations<PlaySparksSkis>& ops) {
    ops.add("PlayParticle", &PlaySparksSkis::PlayParticle);
}

void PlaySparksSkis::onCloned(const engine::CloneMap& map) {
    map.remap(parLeft);
    map.remap(parRight);
}

void PlaySparksSkis::PlayParticle(bool leftSide) {
    engine::ParticleEmitter* sparks = leftSide ? parLeft : parRight;
    if (!sparks) return;
    // Stopped first so that a repeated call begins the sparks anew.
    sparks->stop();
    sparks->play();
}
