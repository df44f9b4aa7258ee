/*
 * Keeps the playing flag and position here and passes device work to the world's AudioSystem, if
 * there is one. play() registers the source there; the system then moves the position on and calls
 * stop() at the end of a sound that does not loop.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace engine {

AudioSystem* AudioSource::system() const { return attached() ? world().system<AudioSystem>() : nullptr; }

void AudioSource::play() {
    if (!clip || !isActiveAndEnabled()) return;
    voice_.position = 0;
    voice_.playing = true;
    if (AudioSystem* s = system()) s->start(*this);
}

void AudioSource::stop() {
    if (!voice_.playing) return;
    voice_.playing = false;
    voice_.position = 0;
    if (AudioSystem* s = system()) s->stop(*this);
}

void AudioSource::onDetach() {
    stop();
    // stop() keeps the device voice for reuse, so it is given back here, even if nothing was
    // playing.
    if (AudioSystem* s = system()) s->release(*this);
}

void AudioSource::setVolume(float v) {
    volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
    applySettings();
}

void AudioSource::setPitch(float p) {
    if (!std::isfinite(p) || p <= 0) {
        logWarn("audio source on '{}': pitch {} is not above 0; using 0.01", object().name(), p);
        p = 0.01f;
    }
    pitch_ = std::min(p, 8.0f);
    applySettings();
}

void AudioSource::setLoop(bool on) {
    loop_ = on;
    applySettings();
}

void AudioSource::applySettings() {
    // Before the first play there is no voice; start() applies the settings then.
    if (voice_.source == 0) return;
    if (AudioSystem* s = system()) s->apply(*this);
}

}  // namespace engine
