/*
 * Reads clips from JSON and poses transforms from them. Loading checks each key, turns Euler
 * angles into quaternions, and sorts keys and events by time, because sampling searches the keys
 * by bisection. Posing looks up each channel that has keys at the given time and blends the result
 * into the transform's current local values. A clip holds no playback state, so several players
 * can share one.
 */
#include "platform/anim/AnimationClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/Transform.h"

namespace engine {
namespace {

// Needs at least one key and keys sorted by time. Outside the keyed range the first or last value
// holds, so the search below always has a key on both sides.
template <class Key, class Lerp>
auto sample(const std::vector<Key>& keys, float time, Lerp lerpFn) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than the time. With keys at 0 and 0.5 and a time of
    // 0.125, the factor is 0.125 / 0.5 = 0.25. Between the ends, keys sharing one time make a
    // jump: the last of them is the starting value.
    auto hi = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    return lerpFn(lo->value, hi->value, span > 0 ? (time - lo->time) / span : 1.0f);
}

Vec3 lerpVec3(Vec3 a, Vec3 b, float t) { return lerp(a, b, t); }

// Accepts exactly four numbers; on failure the caller must not use the outputs, which may be
// unset.
bool readKey(const nlohmann::json& k, float& time, Vec3& v) {
    if (!k.is_array() || k.size() != 4) return false;
    for (const auto& n : k)
        if (!n.is_number()) return false;
    time = k[0].get<float>();
    v = {k[1].get<float>(), k[2].get<float>(), k[3].get<float>()};
    return true;
}

template <class Key, class Convert>
void readKeys(const nlohmann::json& track, const char* field, std::vector<Key>& out, std::string_view where,
              Convert convert) {
    // An absent channel stays empty, which apply() takes as "leave this part alone".
    if (!track.contains(field)) return;
    const auto& arr = track[field];
    if (!arr.is_array()) {
        logWarn("{}: '{}' is not a list of [time, x, y, z]; channel skipped", where, field);
        return;
    }
    for (const auto& k : arr) {
        float t;
        Vec3 v;
        if (!readKey(k, t, v)) {
            logWarn("{}: a '{}' key is not [time, x, y, z]; key skipped", where, field);
            continue;
        }
        out.push_back({t, convert(v)});
    }
    // Stable, so keys with equal times keep their file order and a deliberate jump keeps its
    // direction.
    std::stable_sort(out.begin(), out.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

// Blends from whatever the transform holds now, so the order of calls matters: at position x = 0,
// a sample of 10 with weight 0.25 gives 2.5. Channels without keys write back the value just read.
void AnimationClip::apply(const BoneTrack& track, float time, float weight, Transform& t) {
    Vec3 p = t.localPosition(), s = t.localScale();
    Quat r = t.localRotation();
    if (!track.position.empty()) p = lerp(p, sample(track.position, time, lerpVec3), weight);
    if (!track.rotation.empty()) r = slerp(r, sample(track.rotation, time, slerp), weight);
    if (!track.scale.empty()) s = lerp(s, sample(track.scale, time, lerpVec3), weight);
    t.setLocal(p, r, s);
}

// Events at the same time keep the order in which they were listed.
void AnimationClip::sortEvents() {
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

std::optional<AnimationClip> AnimationClip::fromJson(const nlohmann::json& j, std::string_view source) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        logWarn("{}: a clip needs an object with a \"name\"; clip skipped", source);
        return std::nullopt;
    }
    AnimationClip clip;
    clip.name = j["name"].get<std::string>();
    std::string where = std::string(source) + " clip '" + clip.name + "'";
    clip.length = j.value("length", 1.0f);
    // Written as a negation so that NaN is caught as well as zero and negative lengths. Players
    // divide by the length, so it must stay above 0.
    if (!(clip.length > 0)) {
        logWarn("{}: length must be above 0; using 1", where);
        clip.length = 1.0f;
    }
    clip.wrap = j.value("loop", false) ? WrapMode::Loop : WrapMode::Once;
    for (const auto& tr : j.value("tracks", nlohmann::json::array())) {
        if (!tr.is_object()) continue;
        BoneTrack track;
        track.bone = tr.value("bone", std::string());
        readKeys(tr, "position", track.position, where, [](Vec3 v) { return v; });
        // Converted at load, so sampling interpolates rotations with slerp and not angle by angle.
        readKeys(tr, "rotation", track.rotation, where, [](Vec3 v) { return Quat::euler(v); });
        readKeys(tr, "scale", track.scale, where, [](Vec3 v) { return v; });
        clip.tracks.push_back(std::move(track));
    }
    for (const auto& ev : j.value("events", nlohmann::json::array())) {
        if (!ev.is_object() || !ev.contains("operation") || !ev["operation"].is_string()) {
            logWarn("{}: an event needs an \"operation\" name; event skipped", where);
            continue;
        }
        // An event beyond the clip is moved to its end: with a length of 0.5, a time of 0.8
        // becomes 0.5. The length must already be corrected, since clamp needs its upper bound not
        // below the lower.
        float time = std::clamp(ev.value("time", 0.0f), 0.0f, clip.length);
        clip.events.push_back({time, ev["operation"].get<std::string>(), {}});
    }
    clip.sortEvents();
    return clip;
}

}  // namespace engine
