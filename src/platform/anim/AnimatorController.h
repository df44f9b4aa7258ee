#pragma once
// The data of a state-machine animator: states playing clips, and transitions
// taken on a trigger, on parameter conditions, or when a clip reaches an exit
// time. fromContent reads the form content files use:
//   { "default": "Closed",
//     "clips": [ <clips, see AnimationClip> ],
//     "states": [ { "name": "Open", "clip": "Open", "speed": 1 }, ... ],
//     "transitions": [ { "from": "Closed", "to": "Open", "trigger": "TriOpen", "duration": 0.1 },
//                      { "from": "Open", "to": "Shown", "exitTime": 1.0 },
//                      { "from": "", "to": "Hit", "conditions": [ { "parameter": "hp", "op": "less", "value": 1 } ] } ] }
// A transition from "" leaves any state. A transition with neither trigger nor
// conditions waits for its exit time (1.0, the clip's end, unless given).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace engine {

struct AnimatorCondition {
    enum class Op { IsTrue, IsFalse, Greater, Less };
    std::string parameter;
    Op op = Op::IsTrue;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // "" = any state
    std::string to;
    std::string trigger;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1;  // normalised time of the source state; below 0: none
    float duration = 0;   // cross-fade seconds
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state holds the pose
    float speed = 1;
};

struct AnimatorController {
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    int findState(std::string_view name) const;
    // A bad value is logged at its file and line and skipped; nothing without a state.
    static std::optional<AnimatorController> fromContent(const ContentNode& j);
};

}  // namespace engine
