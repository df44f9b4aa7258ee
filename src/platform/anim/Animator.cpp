/*
 * Runs a state machine over clips. enter() switches states, either at once or by starting a
 * cross-fade, and animate() advances the playbacks, writes the pose, and looks for a transition
 * when no fade is running. States are indices into the controller's list, and the bindings run
 * parallel to it, so both are reset whenever the controller changes. Triggers and parameters are
 * kept by name, apart from the controller.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace engine {

// Triggers, parameters and the current state are not copied; the copy has no state until it is
// enabled or given a controller.
Animator::Animator(const Animator& o)
    : ComponentOf<Animator, Animated>(o),
      controller_(o.controller_),
      bindings_(controller_ ? controller_->states.size() : 0) {}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    bindings_.assign(controller_ ? controller_->states.size() : 0, std::nullopt);
    // The old indices mean nothing in the new controller. If not yet attached, the default state
    // is entered by onEnable() instead.
    current_ = next_ = -1;
    if (controller_ && attached()) enter(controller_->findState(controller_->defaultState), 0);
}

// Each enable starts over in the default state (a dialog shown again opens
// from its closed pose); triggers set before survive, so "show, then fire" and
// "fire, then show" both work.
void Animator::onEnable() {
    Animated::onEnable();
    fired_.reserve(8);
    if (controller_) enter(controller_->findState(controller_->defaultState), 0);
}

// A trigger is either set or not: firing it twice before it is used counts once.
void Animator::setTrigger(std::string_view name) {
    if (!isTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::resetTrigger(std::string_view name) {
    std::erase_if(triggers_, [&](const std::string& t) { return t == name; });
}

bool Animator::isTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::setFloat(std::string_view name, float value) {
    for (auto& p : params_)
        if (p.first == name) {
            p.second = value;
            return;
        }
    params_.emplace_back(std::string(name), value);
}

// A parameter never set reads as 0, so it also reads as false.
float Animator::getFloat(std::string_view name) const {
    for (const auto& p : params_)
        if (p.first == name) return p.second;
    return 0.0f;
}

bool Animator::play(std::string_view state) {
    int s = controller_ ? controller_->findState(state) : -1;
    if (s < 0) {
        logWarn("Animator on '{}': no state '{}'; nothing changes", object().name(), state);
        return false;
    }
    enter(s, 0);
    return true;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return current_ >= 0 ? controller_->states[static_cast<size_t>(current_)].name : none;
}

// Resolves a state's clip on first use, then hands out rewound copies, so every entry into the
// state starts from the beginning. A state without a clip gets an empty playback.
ClipPlayback Animator::bound(int state) {
    auto& b = bindings_[static_cast<size_t>(state)];
    const AnimatorState& st = controller_->states[static_cast<size_t>(state)];
    if (!b) b = st.clip ? ClipPlayback(st.clip, object()) : ClipPlayback();
    ClipPlayback p = *b;
    p.speed = st.speed;
    p.rewind();
    return p;
}

void Animator::enter(int state, float fade) {
    if (state < 0) return;
    // During a fade the current state stays the one being left; animate() swaps them when the fade
    // ends. With no current state there is nothing to fade from, so the switch is immediate.
    if (fade > 0 && current_ >= 0) {
        next_ = state;
        nextPlay_ = bound(state);
        fade_ = 0;
        fadeLength_ = fade;
        return;
    }
    current_ = state;
    // An immediate switch also drops a cross-fade in progress.
    next_ = -1;
    currentPlay_ = bound(state);
    // Posed right away, so the new state shows without waiting for the next tick.
    currentPlay_.apply(1.0f);
}

// All conditions must hold; an empty list holds, leaving the choice to the trigger and exit time.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        float v = getFloat(c.parameter);
        bool ok = c.op == AnimatorCondition::Op::IsTrue    ? v != 0.0f
                  : c.op == AnimatorCondition::Op::IsFalse ? v == 0.0f
                  : c.op == AnimatorCondition::Op::Greater ? v > c.threshold
                                                           : v < c.threshold;
        if (!ok) return false;
    }
    return true;
}

// List order is priority: the first transition that passes every test is taken, and at most one
// per call.
void Animator::takeTransition() {
    const std::string& here = currentStateName();
    for (const AnimatorTransition& t : controller_->transitions) {
        if (!t.from.empty() && t.from != here) continue;
        if (t.from.empty() && t.to == here && t.exitTime < 0 && t.trigger.empty()) continue;  // no self-loop on conditions
        if (!t.trigger.empty() && !isTriggerSet(t.trigger)) continue;
        if (!conditionsHold(t)) continue;
        // Tested before the trigger is used up, so a trigger fired too early stays set until the
        // exit time is reached.
        if (t.exitTime >= 0 && currentPlay_.normalizedTime() < t.exitTime) continue;
        if (!t.trigger.empty()) resetTrigger(t.trigger);
        enter(controller_->findState(t.to), t.duration);
        return;
    }
}

void Animator::animate(float dt) {
    if (!controller_ || current_ < 0) return;
    currentPlay_.advance(dt, fired_);
    if (next_ >= 0) {
        // Both clips add their events during a cross-fade.
        nextPlay_.advance(dt, fired_);
        fade_ += dt;
        // The fade length is above 0 here, since enter() sets a next state only for a positive
        // fade. A 0.1 s fade after 0.025 s gives a weight of 0.25.
        float w = std::min(1.0f, fade_ / fadeLength_);
        // The state being left is written in full first, then the new one is blended over it.
        currentPlay_.apply(1.0f);
        nextPlay_.apply(w);
        if (w >= 1.0f) {
            current_ = next_;
            // The incoming playback is carried over with its time, so the clip goes on without a
            // restart.
            currentPlay_ = nextPlay_;
            next_ = -1;
        }
    } else {
        currentPlay_.apply(1.0f);
        // Not reached during a fade, so triggers fired meanwhile wait until it is over.
        takeTransition();
    }
    fireEvents(object(), fired_);
}

}  // namespace engine
