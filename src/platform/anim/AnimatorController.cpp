/*
 * Builds a state machine's data from a content node. fromContent reads in dependency order: clips
 * first, since readState looks them up by name, then states, then the default and the transitions,
 * which are both checked through findState. A bad entry is dropped with a warning while the rest
 * still loads, but an animator left with no state is refused.
 */
#include "platform/anim/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/data/ContentFile.h"

namespace engine {
namespace {

std::optional<AnimatorCondition::Op> parseOp(const std::string& s) {
    if (s == "true") return AnimatorCondition::Op::IsTrue;
    if (s == "false") return AnimatorCondition::Op::IsFalse;
    if (s == "greater") return AnimatorCondition::Op::Greater;
    if (s == "less") return AnimatorCondition::Op::Less;
    return std::nullopt;
}

void readState(const ContentNode& sj, const std::vector<std::shared_ptr<const AnimationClip>>& clips,
               AnimatorController& c) {
    if (!sj.isObject() || !sj.has("name") || !sj.child("name").isText()) {
        sj.warn("a state needs a \"name\"; state skipped");
        return;
    }
    AnimatorState st;
    st.name = sj.child("name").asText();
    st.speed = readNumber(sj, "speed", 1.0f);
    std::string clipName = readText(sj, "clip", "");
    // The loop runs on after a match, so of several clips with the same name the last one is used.
    for (auto& clip : clips)
        if (clip->name == clipName) st.clip = clip;
    if (!clipName.empty() && !st.clip)
        sj.warn(fmt::format("state '{}' names the clip '{}' that is not in \"clips\"; the state holds its pose", st.name,
                            clipName));
    c.states.push_back(std::move(st));
}

// A missing op means "true", while an unknown one makes parseOp return nothing and drops the
// condition. The transition itself stays, with whatever conditions remain.
void readCondition(const ContentNode& cj, AnimatorTransition& t) {
    auto op = cj.isObject() ? parseOp(readText(cj, "op", "true")) : std::nullopt;
    if (!op || !cj.has("parameter") || !cj.child("parameter").isText()) {
        cj.warn(fmt::format("a condition of '{}' -> '{}' is malformed; condition skipped", t.from, t.to));
        return;
    }
    t.conditions.push_back({cj.child("parameter").asText(), *op, readNumber(cj, "value", 0.0f)});
}

void readTransition(const ContentNode& tj, AnimatorController& c) {
    if (!tj.isObject()) {
        tj.warn("a transition must be an object; transition skipped");
        return;
    }
    AnimatorTransition t;
    t.from = readText(tj, "from", "");
    t.to = readText(tj, "to", "");
    // Only "from" may be empty, as that means any state; the target must name a state already
    // read.
    if (c.findState(t.to) < 0 || (!t.from.empty() && c.findState(t.from) < 0)) {
        tj.warn(fmt::format("transition '{}' -> '{}' names a state that does not exist; transition skipped", t.from, t.to));
        return;
    }
    t.trigger = readText(tj, "trigger", "");
    t.duration = std::max(0.0f, readNumber(tj, "duration", 0.0f));
    if (std::optional<ContentNode> list = readList(tj, "conditions"))
        for (size_t i = 0; i < list->size(); ++i) readCondition(list->at(i), t);
    // Must follow the conditions, since it counts those that were kept. With no trigger and no
    // conditions the exit time defaults to 1, the clip's end; with a trigger such as "TriOpen" it
    // defaults to -1, meaning none. An explicit exitTime replaces either.
    float fallback = t.trigger.empty() && t.conditions.empty() ? 1.0f : -1.0f;
    t.exitTime = readNumber(tj, "exitTime", fallback);
    c.transitions.push_back(std::move(t));
}

}  // namespace

// Returns the first match, so a later state with a duplicate name can't be reached by name; -1
// means not found.
int AnimatorController::findState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

std::optional<AnimatorController> AnimatorController::fromContent(const ContentNode& j) {
    if (!j.isObject()) {
        j.warn("an animator must be a JSON object; animator skipped");
        return std::nullopt;
    }
    AnimatorController c;
    // Holds the clips only during loading. States share ownership of the ones they use, and a clip
    // no state names is freed on return.
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    if (std::optional<ContentNode> list = readList(j, "clips"))
        for (size_t i = 0; i < list->size(); ++i)
            if (auto clip = AnimationClip::fromContent(list->at(i)))
                clips.push_back(std::make_shared<AnimationClip>(std::move(*clip)));
    if (std::optional<ContentNode> list = readList(j, "states"))
        for (size_t i = 0; i < list->size(); ++i) readState(list->at(i), clips, c);
    if (c.states.empty()) {
        j.warn("an animator needs at least one state; animator skipped");
        return std::nullopt;
    }
    // Reading the first state's name is safe only after the empty check above. That name is also
    // the default when none is given.
    c.defaultState = readText(j, "default", c.states.front().name);
    if (c.findState(c.defaultState) < 0) {
        j.child("default").warn(
            fmt::format("default state '{}' does not exist; using '{}'", c.defaultState, c.states.front().name));
        c.defaultState = c.states.front().name;
    }
    // Transitions keep their file order, without the skipped ones.
    if (std::optional<ContentNode> list = readList(j, "transitions"))
        for (size_t i = 0; i < list->size(); ++i) readTransition(list->at(i), c);
    return c;
}

}  // namespace engine
