#pragma once
// One clip playing on one object: its bones resolved, its time, speed and wrap,
// and the events crossed as time moves on. Shared by the clip player and the
// state-machine animator.
#include <memory>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace engine {

class SceneObject;
class Transform;

class ClipPlayback {
public:
    ClipPlayback() = default;
    ClipPlayback(std::shared_ptr<const AnimationClip> clip, SceneObject& root);

    const AnimationClip* clip() const { return clip_.get(); }
    float time = 0;
    float speed = 1;
    WrapMode wrap = WrapMode::Once;

    void rewind() {
        time = 0;
        fresh_ = true;
    }
    // Moves time on by `dt` (times speed) and appends the events crossed.
    void advance(float dt, std::vector<const AnimationEvent*>& fired);
    void apply(float weight) const;
    bool finished() const { return wrap == WrapMode::Once && time >= length(); }
    float length() const { return clip_ ? clip_->length : 0.0f; }
    // Time over length; a looping clip keeps counting (1.5 is halfway through its second round).
    float normalizedTime() const { return length() > 0 ? (loops_ * length() + time) / length() : 1.0f; }

private:
    void crossed(float from, float to, bool includeFrom, std::vector<const AnimationEvent*>& fired) const;
    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Transform*> bones_;  // per track, null when the bone is missing
    bool fresh_ = true;              // events at the very start still to fire
    int loops_ = 0;
};

// Calls the fired events' operations on `target`, stopping if it is deactivated.
void fireEvents(SceneObject& target, std::vector<const AnimationEvent*>& fired);

}  // namespace engine
