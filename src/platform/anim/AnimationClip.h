#pragma once
// A keyframed clip: local transforms of named descendants ("bones") over time,
// plus events that call a named operation on the animated object at a time.
// Clips are data; fromContent reads the form content files use:
//   { "name": "Open", "length": 0.5, "loop": false,
//     "tracks": [ { "bone": "Panel", "position": [[0, 0,-3,0], [0.5, 0,0,0]],
//                   "rotation": [[t, ex,ey,ez], ...], "scale": [[t, x,y,z], ...] } ],
//     "events": [ { "time": 0.5, "operation": "DeactiveBox" } ] }
// A bone "" is the animated object itself; rotations are Euler degrees.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"

namespace engine {

class ContentNode;
class Transform;

enum class WrapMode { Once, Loop };

struct VecKey {
    float time = 0;
    Vec3 value;
};
struct QuatKey {
    float time = 0;
    Quat value;
};

struct BoneTrack {
    std::string bone;
    std::vector<VecKey> position;
    std::vector<QuatKey> rotation;
    std::vector<VecKey> scale;
};

struct AnimationEvent {
    float time = 0;
    std::string operation;
    Value argument;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    WrapMode wrap = WrapMode::Once;
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time

    // Writes the pose of `track` at `time` into `t`, blended by `weight` (1 replaces).
    static void apply(const BoneTrack& track, float time, float weight, Transform& t);
    void sortEvents();
    // Bad entries are logged and skipped; nullopt only when the whole clip is unusable.
    // A bad value is logged at its file and line and skipped; nothing without a name.
    static std::optional<AnimationClip> fromContent(const ContentNode& j);
};

}  // namespace engine
