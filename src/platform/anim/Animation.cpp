/*
 * Plays named clips on an object's tree. The play calls go through start(), which copies the
 * chosen clip's bound playback and settings into the live playback; animate() then advances it
 * each tick, writes the pose and fires the events reached. Time is written back to the clip's
 * entry, so a clip can later resume where it stood. During a cross-fade the old playback keeps
 * running beneath the new one.
 */
#include "platform/anim/Animation.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace engine {

void Animation::onEnable() {
    Animated::onEnable();
    fired_.reserve(8);
}

// A clip with a known name takes over that entry, keeping its index but resetting speed, wrap,
// time and binding.
void Animation::addClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    int i = find(clip->name);
    Entry e{clip, 1.0f, clip->wrap, 0.0f, std::nullopt};
    if (i >= 0) clips_[static_cast<size_t>(i)] = e;
    else clips_.push_back(e);
}

int Animation::find(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].clip->name == name) return static_cast<int>(i);
    return -1;
}

float Animation::clipLength(std::string_view name) const {
    int i = find(name);
    return i < 0 ? 0.0f : clips_[static_cast<size_t>(i)].clip->length;
}

void Animation::start(int index, bool rewind, float fade) {
    Entry& e = clips_[static_cast<size_t>(index)];
    // Saved before the switch, so restarting the same clip without rewinding reads its current
    // time below.
    if (playingIndex_ >= 0) clips_[static_cast<size_t>(playingIndex_)].time = playing_.time;
    // Only an active clip can fade out; after stop() the new clip starts at full weight. A fade
    // begun during another one drops the older outgoing clip.
    fadingOut_ = fade > 0 && active_ ? playing_ : ClipPlayback{};
    fade_ = 0;
    fadeLength_ = fadingOut_.clip() ? fade : 0;
    // The binding is made once per entry and then copied, so the live playback's progress never
    // alters it.
    if (!e.binding) e.binding = ClipPlayback(e.clip, object());
    playing_ = *e.binding;
    playing_.rewind();
    playing_.speed = e.speed;
    playing_.wrap = e.wrap;
    // A one-shot clip cannot resume past its end: with a length of 0.5 and a stored time of 0.8 it
    // starts at 0.5.
    if (!rewind) playing_.time = e.wrap == WrapMode::Loop ? e.time : std::min(e.time, e.clip->length);
    playingIndex_ = index;
    active_ = true;
}

bool Animation::play(std::string_view name, bool rewind) {
    int i = find(name);
    if (i < 0) return false;
    start(i, rewind, 0);
    return true;
}

bool Animation::crossFade(std::string_view name, float fadeSeconds, bool rewind) {
    int i = find(name);
    if (i < 0) return false;
    start(i, rewind, fadeSeconds);
    return true;
}

// The playing index and time stay, so play() without rewinding can pick the clip up here. The pose
// is left as last written.
void Animation::stop() {
    active_ = false;
    fadingOut_ = ClipPlayback{};
}

bool Animation::isPlaying() const { return active_ && !playing_.finished(); }

bool Animation::isPlaying(std::string_view name) const {
    return isPlaying() && playingIndex_ >= 0 && clips_[static_cast<size_t>(playingIndex_)].clip->name == name;
}

const std::string& Animation::currentClip() const {
    static const std::string none;
    return active_ && playingIndex_ >= 0 ? clips_[static_cast<size_t>(playingIndex_)].clip->name : none;
}

float Animation::normalizedTime(std::string_view name) const {
    int i = find(name);
    if (i < 0) return 0.0f;
    // Only the active clip is asked live; the others answer from the time stored in their entry.
    if (i == playingIndex_ && active_) return playing_.normalizedTime();
    const Entry& e = clips_[static_cast<size_t>(i)];
    return e.time / e.clip->length;
}

void Animation::setSpeed(std::string_view name, float speed) {
    int i = find(name);
    if (i < 0) return;
    clips_[static_cast<size_t>(i)].speed = speed;
    // The live playback is a copy, so a setting must be written to both the entry and the copy to
    // act at once.
    if (i == playingIndex_) playing_.speed = speed;
}

void Animation::setWrap(std::string_view name, WrapMode wrap) {
    int i = find(name);
    if (i < 0) return;
    clips_[static_cast<size_t>(i)].wrap = wrap;
    if (i == playingIndex_) playing_.wrap = wrap;
}

void Animation::setTime(std::string_view name, float seconds) {
    int i = find(name);
    if (i < 0) return;
    clips_[static_cast<size_t>(i)].time = seconds;
    if (i == playingIndex_) playing_.time = seconds;
}

void Animation::animate(float dt) {
    if (!active_) return;
    if (fadingOut_.clip()) {
        fadingOut_.advance(dt, fired_);
        fired_.clear();  // the clip fading out no longer fires events
    }
    playing_.advance(dt, fired_);
    if (fadingOut_.clip()) {
        fade_ += dt;
        // With a fade of 0.2 s and ticks of 0.05 s the weight goes 0.25, 0.5, 0.75, 1.
        float w = fadeLength_ > 0 ? std::min(1.0f, fade_ / fadeLength_) : 1.0f;
        // Order matters: the old pose is written in full first, then the new one is blended over
        // it by its weight.
        fadingOut_.apply(1.0f);
        playing_.apply(w);
        if (w >= 1.0f) fadingOut_ = ClipPlayback{};
    } else {
        playing_.apply(1.0f);
    }
    if (playingIndex_ >= 0) clips_[static_cast<size_t>(playingIndex_)].time = playing_.time;
    // Events go out last, after the pose and stored time are up to date for this tick.
    fireEvents(object(), fired_);
}

}  // namespace engine
