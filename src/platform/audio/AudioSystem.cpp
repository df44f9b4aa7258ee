/*
 * Keeps the list of playing sources and moves their positions on each frame, with or without a
 * device; a null context_ means silent. AudioSource calls start(), stop(), apply() and release(),
 * while frame() calls back into AudioSource::stop() when a sound ends. Clips are uploaded on first
 * play and cached by id with a weak reference, so the cache does not keep them alive and a
 * periodic sweep can drop the buffers of dead ones.
 */
#include "platform/audio/AudioSystem.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace engine {

AudioSystem::AudioSystem(Output output) {
    if (output == Output::None) return;
    device_ = alcOpenDevice(nullptr);
    if (!device_) {
        logWarn("audio: no sound device could be opened; running silent");
        return;
    }
    context_ = alcCreateContext(device_, nullptr);
    if (!context_ || alcMakeContextCurrent(context_) != ALC_TRUE) {
        logWarn("audio: the sound device '{}' refused a context; running silent",
                alcGetString(device_, ALC_DEVICE_SPECIFIER));
        // From here on device and context are both set or both null, which the destructor relies
        // on.
        if (context_) alcDestroyContext(context_);
        context_ = nullptr;
        alcCloseDevice(device_);
        device_ = nullptr;
        return;
    }
    deviceName_ = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    logInfo("audio: playing on '{}'", deviceName_);
}

AudioSystem::~AudioSystem() {
    if (!context_) return;
    for (auto& [id, b] : buffers_) alDeleteBuffers(1, &b.name);
    // The context is made non-current before it is destroyed, and the device closes last, since
    // OpenAL does not close one that still has contexts.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void AudioSystem::setMasterVolume(float v) {
    if (context_) alListenerf(AL_GAIN, std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f);
}

uint32_t AudioSystem::bufferFor(const ClipRef& clip) {
    auto it = buffers_.find(clip->id());
    if (it != buffers_.end()) return it->second.name;
    ALuint name = 0;
    // Clears any earlier error, so the check below sees only this upload.
    alGetError();
    alGenBuffers(1, &name);
    ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(name, format, clip->samples().data(), static_cast<ALsizei>(clip->samples().size() * sizeof(int16_t)),
                 clip->sampleRate());
    if (ALenum e = alGetError(); e != AL_NO_ERROR) {
        logWarn("audio: clip '{}' could not be loaded into the device (error {:#x}); it plays silent", clip->name(), e);
        if (name) alDeleteBuffers(1, &name);
        name = 0;
    }
    // A failed upload is stored as 0 too, so it is not tried or logged again; 0 as a buffer means
    // none, hence silence.
    buffers_[clip->id()] = {clip, name};
    return name;
}

void AudioSystem::start(AudioSource& s) {
    // A restart must not add the source twice, or frame() would advance it at double speed. This
    // comes before the context check because silent playback is timed by the same list.
    if (std::find(playing_.begin(), playing_.end(), &s) == playing_.end()) playing_.push_back(&s);
    if (!context_) return;
    if (s.voice_.source == 0) {
        alGetError();
        alGenSources(1, &s.voice_.source);
        if (alGetError() != AL_NO_ERROR) {
            s.voice_.source = 0;  // out of device voices: this one plays silent
            return;
        }
        alSourcei(s.voice_.source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    // OpenAL refuses a buffer change on a playing source.
    alSourceStop(s.voice_.source);
    alSourcei(s.voice_.source, AL_BUFFER, static_cast<ALint>(bufferFor(s.clip)));
    apply(s);
    alSourcePlay(s.voice_.source);
}

void AudioSystem::apply(AudioSource& s) {
    if (!context_ || s.voice_.source == 0) return;
    alSourcef(s.voice_.source, AL_GAIN, s.volume_);
    alSourcef(s.voice_.source, AL_PITCH, s.pitch_);
    alSourcei(s.voice_.source, AL_LOOPING, s.loop_ ? AL_TRUE : AL_FALSE);
}

void AudioSystem::stop(AudioSource& s) {
    forget(s);
    if (context_ && s.voice_.source) {
        alSourceStop(s.voice_.source);
        alSourcei(s.voice_.source, AL_BUFFER, 0);  // lets the clip's buffer be freed
    }
}

void AudioSystem::release(AudioSource& s) {
    forget(s);
    if (context_ && s.voice_.source) {
        alSourceStop(s.voice_.source);
        alDeleteSources(1, &s.voice_.source);
    }
    s.voice_.source = 0;
}

void AudioSystem::forget(AudioSource& s) {
    auto it = std::find(playing_.begin(), playing_.end(), &s);
    if (it == playing_.end()) return;
    *it = playing_.back();
    playing_.pop_back();
}

// Sources advance on the unscaled clock: sounds keep playing while the game is paused.
void AudioSystem::frame(World& world, float) {
    double dt = world.time().unscaledDeltaTime();
    // The index stays put when a source stops, because forget() moves the last entry into its
    // place.
    for (size_t i = 0; i < playing_.size();) {
        AudioSource& s = *playing_[i];
        double length = s.clip ? s.clip->length() : 0.0;
        s.voice_.position += dt * s.pitch_;
        if (s.voice_.position < length) {
            ++i;
        } else if (s.loop_ && length > 0) {
            // Keeps the overshoot: 1.9 plus 0.2 in a 2 second clip goes on from 0.1, not from 0.
            s.voice_.position = std::fmod(s.voice_.position, length);
            ++i;
        } else {
            s.stop();  // removes it from playing_
        }
    }
    sinceSweep_ += dt;
    if (sinceSweep_ >= 5.0) {
        sinceSweep_ = 0;
        freeUnusedBuffers();
    }
}

// A clip nobody owns any more cannot be playing: its buffer goes.
void AudioSystem::freeUnusedBuffers() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            if (context_ && it->second.name) alDeleteBuffers(1, &it->second.name);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
