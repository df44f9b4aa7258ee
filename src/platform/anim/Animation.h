#pragma once
// A clip player: named clips, one playing at a time (with an optional
// cross-fade from the one before), each with its own speed, wrap mode and time.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipPlayback.h"

namespace engine {

class Animation : public ComponentOf<Animation, Animated> {
public:
    Animation() = default;
    // A copy binds its clips to its own tree when they first play.
    Animation(const Animation& o) : ComponentOf<Animation, Animated>(o), clips_(o.clips_) {
        for (Entry& e : clips_) e.binding.reset();
    }
    std::string_view typeName() const override { return "Animation"; }

    void addClip(std::shared_ptr<const AnimationClip> clip);
    bool hasClip(std::string_view name) const { return find(name) >= 0; }
    float clipLength(std::string_view name) const;

    // Starts the clip from its start (or where it stands, without rewinding);
    // false, and nothing changes, when there is no such clip.
    bool play(std::string_view name, bool rewind = true);
    bool crossFade(std::string_view name, float fadeSeconds, bool rewind = true);
    void stop();

    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    const std::string& currentClip() const;
    float normalizedTime(std::string_view name) const;

    // Per-clip settings; they stay with the clip between plays.
    void setSpeed(std::string_view name, float speed);
    void setWrap(std::string_view name, WrapMode wrap);
    void setTime(std::string_view name, float seconds);

    void animate(float dt) override;
    void onEnable() override;

private:
    struct Entry {
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        WrapMode wrap = WrapMode::Once;
        float time = 0;
        std::optional<ClipPlayback> binding;  // bones resolved once, on first play
    };
    int find(std::string_view name) const;
    void start(int index, bool rewind, float fade);

    std::vector<Entry> clips_;
    ClipPlayback playing_, fadingOut_;
    int playingIndex_ = -1;
    bool active_ = false;
    float fade_ = 0, fadeLength_ = 0;
    std::vector<const AnimationEvent*> fired_;
};

}  // namespace engine
