/*
 * Resolves a clip's bones once, then advance() moves the time and collects the events passed,
 * while apply() poses the bones at the current time. Events are not sent from advance(): the
 * caller hands the list to fireEvents(), which sends and empties it. The list points into the
 * clip's own events, so the clip must live until then.
 */
#include "platform/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace engine {

ClipPlayback::ClipPlayback(std::shared_ptr<const AnimationClip> clip, SceneObject& root)
    : wrap(clip->wrap), clip_(std::move(clip)) {
    bones_.reserve(clip_->tracks.size());
    for (const BoneTrack& track : clip_->tracks) {
        SceneObject* bone = track.bone.empty() ? &root : root.findDescendant(track.bone);
        if (!bone) logWarn("clip '{}' on '{}': no bone named '{}'; that track is skipped", clip_->name, root.name(), track.bone);
        // Null keeps bones_ in step with the clip's tracks, since apply() pairs the two by index.
        bones_.push_back(bone ? &bone->transform() : nullptr);
    }
    for (const AnimationEvent& ev : clip_->events) {
        bool handled = false;
        for (auto& c : root.components()) handled = handled || c->hasOperation(ev.operation);
        if (!handled)
            logWarn("clip '{}' on '{}': no component has the operation '{}' named by an event", clip_->name, root.name(),
                    ev.operation);
    }
}

// The start is left out and the end included, so an event on the boundary between two frames fires
// once.
void ClipPlayback::crossed(float from, float to, bool includeFrom, std::vector<const AnimationEvent*>& fired) const {
    for (const AnimationEvent& ev : clip_->events)
        if ((ev.time > from || (includeFrom && ev.time == from)) && ev.time <= to) fired.push_back(&ev);
}

void ClipPlayback::advance(float dt, std::vector<const AnimationEvent*>& fired) {
    if (!clip_) return;
    float len = clip_->length;
    float step = std::max(0.0f, dt * speed);
    bool first = fresh_;
    fresh_ = false;
    if (wrap == WrapMode::Once) {
        // `first` lets a zero-length clip still fire its events at time 0.
        if (time >= len && !first) return;
        float to = std::min(len, time + step);
        crossed(time, to, first, fired);
        time = to;
        return;
    }
    // With length 1, time 0.9 and step 0.3, events after 0.9 up to 1 fire, then those from 0 to
    // 0.2, and time becomes 0.2.
    float to = time + step;
    crossed(time, std::min(to, len), first, fired);
    while (to >= len && len > 0) {
        to -= len;
        ++loops_;
        crossed(0.0f, std::min(to, len), true, fired);
        if (step < len) break;  // one wrap per frame in practice; a huge step just lands somewhere in the clip
    }
    time = std::fmod(to, len);
}

void ClipPlayback::apply(float weight) const {
    if (!clip_) return;
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i]) AnimationClip::apply(clip_->tracks[i], time, weight, *bones_[i]);
}

void fireEvents(SceneObject& target, std::vector<const AnimationEvent*>& fired) {
    for (const AnimationEvent* ev : fired) {
        if (!target.activeInHierarchy()) break;
        target.sendMessage(ev->operation, ev->argument);
    }
    fired.clear();
}

}  // namespace engine
