#pragma once
// A sound player on an object: one clip at a time, with volume (0..1), pitch
// (playback speed, above 0) and looping. Playback time is counted on the
// engine's unscaled clock, so is-playing answers the same with a real device,
// the silent null device or none at all. Disabling the object stops it.
#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public ComponentOf<AudioSource> {
public:
    std::string_view typeName() const override { return "AudioSource"; }
    void onDisable() override { stop(); }
    void onDetach() override;

    ClipRef clip;
    bool playOnEnable = false;
    void onEnable() override {
        if (playOnEnable) play();
    }

    // From the start of `clip`; a clip that is already playing restarts.
    void play();
    void stop();
    bool isPlaying() const { return voice_.playing; }
    float time() const { return static_cast<float>(voice_.position); }  // seconds into the clip

    float volume() const { return volume_; }
    void setVolume(float v);
    float pitch() const { return pitch_; }
    void setPitch(float p);
    bool loop() const { return loop_; }
    void setLoop(bool on);

private:
    friend class AudioSystem;
    // Device state belongs to this instance: a copied source starts silent.
    struct Voice {
        uint32_t source = 0;  // OpenAL source name, 0 until first played
        bool playing = false;
        double position = 0;
        Voice() = default;
        Voice(const Voice&) {}
        Voice& operator=(const Voice&) { return *this; }
    };
    AudioSystem* system() const;
    void applySettings();

    float volume_ = 1, pitch_ = 1;
    bool loop_ = false;
    Voice voice_;
};

}  // namespace engine
