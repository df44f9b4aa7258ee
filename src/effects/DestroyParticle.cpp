/*
 * Does all its work as it is attached: picks the sound, plays it, then sets the time of removal.
 */
#include "effects/DestroyParticle.h"

#include "core/Modules.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/SceneObject.h"

namespace {
// The coin's clip takes the coin sounds' rising pitch.
constexpr const char* kCoinClip = "EatCoin";
}  // namespace

void DestroyParticle::onAttach() {
    if (!listSound.empty()) sound = listSound[engine::Random::global().range(0, static_cast<int>(listSound.size()))];
    Modules::PlayAudioClipFree(sound, sound && sound->name() == kCoinClip);
    // The sound has already played, so an object that is kept is heard too.
    if (timeMore < 0) return;
    float life = timeMore;
    // With timeMore 0.5 and a particle duration of 2, the object goes after 2.5 seconds.
    if (auto* particles = object().getComponent<engine::ParticleEmitter>()) life += particles->duration;
    object().destroy(life);
}
