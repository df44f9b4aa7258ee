/*
 * Passes its calls on to the AudioSource of the same object, which holds all the state. Playing,
 * stopping and setting the volume add that source if need be; the const queries do not, and answer
 * false or null without one.
 */
#include "platform/audio/MusicPlayer.h"

#include "platform/scene/SceneObject.h"

namespace engine {

AudioSource& MusicPlayer::source() {
    if (AudioSource* s = object().getComponent<AudioSource>()) return *s;
    return object().addComponent<AudioSource>();
}

void MusicPlayer::playLoop(const ClipRef& clip, float volume) {
    AudioSource& s = source();
    s.clip = clip;
    s.setVolume(volume);
    s.setPitch(1);
    s.setLoop(true);
    s.play();
}

void MusicPlayer::stop() { source().stop(); }
void MusicPlayer::setVolume(float volume) { source().setVolume(volume); }

bool MusicPlayer::isPlaying() const {
    const AudioSource* s = object().getComponent<AudioSource>();
    return s && s->isPlaying();
}

ClipRef MusicPlayer::clip() const {
    const AudioSource* s = object().getComponent<AudioSource>();
    return s ? s->clip : nullptr;
}

}  // namespace engine
