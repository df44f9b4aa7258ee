#pragma once
// A state-machine animator: plays the clip of its current state and moves
// between states on named triggers, bool/float parameters and exit times, with
// cross-fades. A trigger stays set until a transition uses it or it is reset.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipPlayback.h"

namespace engine {

class Animator : public ComponentOf<Animator, Animated> {
public:
    Animator() = default;
    // A copy binds its clips to its own object's bones, afresh.
    Animator(const Animator& o);
    std::string_view typeName() const override { return "Animator"; }

    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    void setBool(std::string_view name, bool on) { setFloat(name, on ? 1.0f : 0.0f); }
    bool getBool(std::string_view name) const { return getFloat(name) != 0.0f; }
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    // Jumps to the state and plays it from its start; false when there is no such state.
    bool play(std::string_view state);
    // The state playing (during a cross-fade, the one being left).
    const std::string& currentStateName() const;
    bool isInState(std::string_view state) const { return currentStateName() == state; }
    bool isInTransition() const { return next_ >= 0; }
    float normalizedTime() const { return current_ >= 0 ? currentPlay_.normalizedTime() : 0.0f; }

    void animate(float dt) override;
    void onEnable() override;

private:
    void enter(int state, float fade);
    ClipPlayback bound(int state);
    bool conditionsHold(const AnimatorTransition& t) const;
    void takeTransition();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<std::optional<ClipPlayback>> bindings_;
    std::vector<std::string> triggers_;
    std::vector<std::pair<std::string, float>> params_;
    int current_ = -1, next_ = -1;
    ClipPlayback currentPlay_, nextPlay_;
    float fade_ = 0, fadeLength_ = 0;
    std::vector<const AnimationEvent*> fired_;
};

}  // namespace engine
