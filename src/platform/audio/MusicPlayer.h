#pragma once
// The one looping music player: menu, run and bonus music take turns on it.
// It uses the object's AudioSource, adding one when there is none.
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace engine {

class MusicPlayer : public ComponentOf<MusicPlayer> {
public:
    std::string_view typeName() const override { return "MusicPlayer"; }

    // Loops `clip` from its start at `volume` (0 keeps it running, silent).
    void playLoop(const ClipRef& clip, float volume);
    void stop();
    void setVolume(float volume);
    bool isPlaying() const;
    ClipRef clip() const;

private:
    AudioSource& source();
};

}  // namespace engine
