// The shared sound players: one-shot cues from a small pool of players, with
// the rising pitch of coins collected in quick succession, and the one music loop.
#include "core/Modules.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace {

constexpr float kCoinMinInterval = 0.1f;  // coins come many a second: at most ten sounds
constexpr float kCoinRampPause = 0.5f;    // a pause this long starts the pitch ramp again

engine::AudioSource* SourceOf(engine::Handle h) {
    engine::SceneObject* o = Modules::Resolve(h);
    return o ? o->getComponent<engine::AudioSource>() : nullptr;
}

// The first shared player that is not playing, else the first one (its sound is cut).
engine::AudioSource* FreePlayer() {
    engine::AudioSource* first = nullptr;
    for (engine::Handle h : Modules::audioSource) {
        engine::AudioSource* s = SourceOf(h);
        if (!s) continue;
        if (!s->isPlaying()) return s;
        if (!first) first = s;
    }
    return first;
}

float Now() { return engine::World::hasCurrent() ? static_cast<float>(engine::World::current().time().time()) : 0.0f; }

// Moves the coin pitch ramp; false when the coin sound is dropped by the rate limit.
bool StepCoinPitch(float t) {
    if (t - Modules::oldTimePlayCoin < kCoinMinInterval) return false;
    if (Modules::oldTime == 0 || t - Modules::oldTime >= kCoinRampPause) {
        Modules::pitchCoin = Modules::minPitchCoin;
    } else {
        Modules::pitchCoin += Modules::numChangePith;
        if (Modules::pitchCoin > Modules::maxPitchCoin) Modules::pitchCoin = Modules::maxPitchCoin;
    }
    Modules::oldTime = t;
    return true;
}

}  // namespace

void Modules::PlayAudioClipFree(const engine::ClipRef& audio, bool typeCoin) {
    if (!audio || volumeAction < 1) return;
    float t = Now();
    if (typeCoin && !StepCoinPitch(t)) return;
    engine::AudioSource* player = FreePlayer();
    if (!player) return;
    player->clip = audio;
    player->setLoop(false);
    player->setPitch(typeCoin ? pitchCoin : 1.0f);
    if (typeCoin) oldTimePlayCoin = t;
    player->play();
}

void Modules::PlayAudioClipLoop(const engine::ClipRef& audio, engine::SceneObject* tran) {
    if (!tran) return;
    auto* music = tran->getComponent<engine::MusicPlayer>();
    if (!music) music = &tran->addComponent<engine::MusicPlayer>();
    music->playLoop(audio, volumeBackground > 0 ? 1.0f : 0.0f);
}
