/*
 * Builds the data of a state machine from JSON in an order that lets names be checked: clips
 * first, then the states that refer to them, then the default state, then the transitions between
 * states. Entries with missing or unknown names are logged and dropped or given a fallback, while
 * a missing root object or an empty state list gives no animator.
 */
#include "platform/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace engine {
namespace {

// An unknown word gives nothing, which makes the caller drop that condition.
std::optional<AnimatorCondition::Op> parseOp(const std::string& s) {
    if (s == "true") return AnimatorCondition::Op::IsTrue;
    if (s == "false") return AnimatorCondition::Op::IsFalse;
    if (s == "greater") return AnimatorCondition::Op::Greater;
    if (s == "less") return AnimatorCondition::Op::Less;
    return std::nullopt;
}

}  // namespace

// The index is what the animator keeps as its state; -1 means not found. With duplicate names the
// first state wins.
int AnimatorController::findState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

std::optional<AnimatorController> AnimatorController::fromJson(const nlohmann::json& j, std::string_view source) {
    if (!j.is_object()) {
        logWarn("{}: an animator must be a JSON object; animator skipped", source);
        return std::nullopt;
    }
    AnimatorController c;
    // Needed only while loading: each state shares ownership of its clip, so a clip that no state
    // names is freed on return.
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    for (const auto& cj : j.value("clips", nlohmann::json::array()))
        if (auto clip = AnimationClip::fromJson(cj, source)) clips.push_back(std::make_shared<AnimationClip>(std::move(*clip)));
    for (const auto& sj : j.value("states", nlohmann::json::array())) {
        if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string()) {
            logWarn("{}: a state needs a \"name\"; state skipped", source);
            continue;
        }
        AnimatorState st;
        st.name = sj["name"].get<std::string>();
        st.speed = sj.value("speed", 1.0f);
        std::string clipName = sj.value("clip", std::string());
        // Does not stop at a match, so among clips of the same name the last one is used.
        for (auto& clip : clips)
            if (clip->name == clipName) st.clip = clip;
        if (!clipName.empty() && !st.clip)
            logWarn("{}: state '{}' names the clip '{}' that is not in \"clips\"; the state holds its pose", source,
                    st.name, clipName);
        c.states.push_back(std::move(st));
    }
    // Must come before the default is chosen, which reads the first state.
    if (c.states.empty()) {
        logWarn("{}: an animator needs at least one state; animator skipped", source);
        return std::nullopt;
    }
    c.defaultState = j.value("default", c.states.front().name);
    // After this the default always names an existing state, so entering it cannot fail for a bad
    // name.
    if (c.findState(c.defaultState) < 0) {
        logWarn("{}: default state '{}' does not exist; using '{}'", source, c.defaultState, c.states.front().name);
        c.defaultState = c.states.front().name;
    }
    for (const auto& tj : j.value("transitions", nlohmann::json::array())) {
        AnimatorTransition t;
        t.from = tj.value("from", std::string());
        t.to = tj.value("to", std::string());
        // An empty source is allowed because it stands for any state; the target must always
        // exist.
        if (c.findState(t.to) < 0 || (!t.from.empty() && c.findState(t.from) < 0)) {
            logWarn("{}: transition '{}' -> '{}' names a state that does not exist; transition skipped", source, t.from, t.to);
            continue;
        }
        t.trigger = tj.value("trigger", std::string());
        // A negative duration becomes 0, which the animator treats as an immediate switch.
        t.duration = std::max(0.0f, tj.value("duration", 0.0f));
        for (const auto& cj : tj.value("conditions", nlohmann::json::array())) {
            // A condition without an operator tests that its parameter is not 0.
            auto op = parseOp(cj.value("op", std::string("true")));
            if (!op || !cj.contains("parameter")) {
                logWarn("{}: a condition of '{}' -> '{}' is malformed; condition skipped", source, t.from, t.to);
                continue;
            }
            // The value matters only for "greater" and "less"; the two truth tests ignore it.
            t.conditions.push_back({cj["parameter"].get<std::string>(), *op, cj.value("value", 0.0f)});
        }
        // Worked out after the trigger and conditions are read. With neither, the transition waits
        // for 1.0, the clip's end; with either, -1 means no wait. An exit time given in the data
        // overrides both and applies on top of the trigger and conditions.
        float fallback = t.trigger.empty() && t.conditions.empty() ? 1.0f : -1.0f;
        t.exitTime = tj.value("exitTime", fallback);
        c.transitions.push_back(std::move(t));
    }
    return c;
}

}  // namespace engine
