/*
 * Turns content nodes into clips and writes a clip's pose onto a transform. Loading runs from
 * fromContent through readKeys to readKey, which leaves each channel's keys in time order.
 * Playback runs from apply to sample, which searches those keys and depends on that order. Clips
 * built in code rather than loaded must keep their keys sorted too, since nothing here sorts them
 * again.
 */
#include "platform/anim/AnimationClip.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/data/ContentFile.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/Transform.h"

namespace engine {
namespace {

// Needs at least one key, because front() and back() are read unchecked; apply tests each channel
// for empty first. Times outside the keys hold the first or last value.
template <class Key, class Lerp>
auto sample(const std::vector<Key>& keys, float time, Lerp lerpFn) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The time is now strictly between the first and last key, so hi is never begin() and hi - 1
    // is valid. With keys at 0, 0.5 and 1, time 0.6 lies between 0.5 and 1 and blends by 0.2.
    auto hi = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    return lerpFn(lo->value, hi->value, span > 0 ? (time - lo->time) / span : 1.0f);
}

Vec3 lerpVec3(Vec3 a, Vec3 b, float t) { return lerp(a, b, t); }

// Checks all four entries before writing, so time and v are untouched when it returns false.
bool readKey(const ContentNode& k, float& time, Vec3& v) {
    if (!k.isArray() || k.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i)
        if (!k.at(i).isNumber()) return false;
    time = k.at(0).asNumber();
    v = {k.at(1).asNumber(), k.at(2).asNumber(), k.at(3).asNumber()};
    return true;
}

template <class Key, class Convert>
void readKeys(const ContentNode& track, const char* field, std::vector<Key>& out, Convert convert) {
    std::optional<ContentNode> list = track.find(field);
    if (!list) return;
    if (!list->isArray()) {
        list->warn(fmt::format("'{}' is not a list of [time, x, y, z]; channel skipped", field));
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        float t;
        Vec3 v;
        if (!readKey(list->at(i), t, v)) {
            list->at(i).warn(fmt::format("a '{}' key is not [time, x, y, z]; key skipped", field));
            continue;
        }
        out.push_back({t, convert(v)});
    }
    // Stable, so keys sharing a time stay in file order and the value jumps there from the earlier
    // one to the later.
    std::stable_sort(out.begin(), out.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

// Blends from the transform's present pose, so the result depends on what was applied before: at
// weight 0.25, an x of 0 and a sampled 4 give 1. A channel without keys keeps its present value.
void AnimationClip::apply(const BoneTrack& track, float time, float weight, Transform& t) {
    Vec3 p = t.localPosition(), s = t.localScale();
    Quat r = t.localRotation();
    if (!track.position.empty()) p = lerp(p, sample(track.position, time, lerpVec3), weight);
    if (!track.rotation.empty()) r = slerp(r, sample(track.rotation, time, slerp), weight);
    if (!track.scale.empty()) s = lerp(s, sample(track.scale, time, lerpVec3), weight);
    t.setLocal(p, r, s);
}

void AnimationClip::sortEvents() {
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

std::optional<AnimationClip> AnimationClip::fromContent(const ContentNode& j) {
    if (!j.isObject() || !j.has("name") || !j.child("name").isText()) {
        j.warn("a clip needs an object with a \"name\"; clip skipped");
        return std::nullopt;
    }
    AnimationClip clip;
    clip.name = j.child("name").asText();
    clip.length = readNumber(j, "length", 1.0f);
    // Written as a negated test so that NaN is refused as well as zero and negatives.
    if (!(clip.length > 0)) {
        j.child("length").warn(fmt::format("clip '{}': length must be above 0; using 1", clip.name));
        clip.length = 1.0f;
    }
    clip.wrap = readFlag(j, "loop", false) ? WrapMode::Loop : WrapMode::Once;
    if (std::optional<ContentNode> tracks = readList(j, "tracks")) {
        for (size_t i = 0; i < tracks->size(); ++i) {
            ContentNode tr = tracks->at(i);
            if (!tr.isObject()) continue;
            BoneTrack track;
            track.bone = readText(tr, "bone", "");
            readKeys(tr, "position", track.position, [](Vec3 v) { return v; });
            readKeys(tr, "rotation", track.rotation, [](Vec3 v) { return Quat::euler(v); });
            readKeys(tr, "scale", track.scale, [](Vec3 v) { return v; });
            clip.tracks.push_back(std::move(track));
        }
    }
    if (std::optional<ContentNode> events = readList(j, "events")) {
        for (size_t i = 0; i < events->size(); ++i) {
            ContentNode ev = events->at(i);
            if (!ev.isObject() || !ev.has("operation") || !ev.child("operation").isText()) {
                ev.warn(fmt::format("clip '{}': an event needs an \"operation\" name; event skipped", clip.name));
                continue;
            }
            // Length is settled above, so the range is valid; in a clip of 0.5, an event at 0.8
            // moves to 0.5.
            float time = std::clamp(readNumber(ev, "time", 0.0f), 0.0f, clip.length);
            clip.events.push_back({time, ev.child("operation").asText(), {}});
        }
    }
    clip.sortEvents();
    return clip;
}

}  // namespace engine
