#pragma once
// Advances every enabled clip player and animator once per frame, after the
// components' update (so a clip started in update shows this frame).
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/System.h"

namespace engine {

// A component the animation service ticks.
class Animated : public Component {
public:
    // Ticks with the unscaled frame time instead (menus animate while the game is paused).
    bool unscaledTime() const { return unscaled_; }
    void setUnscaledTime(bool on) { unscaled_ = on; }
    virtual void animate(float dt) = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    Animated() = default;
    Animated(const Animated& o) : Component(o), unscaled_(o.unscaled_) {}

private:
    bool unscaled_ = false;
};

class AnimationSystem : public System {
public:
    void frame(World& world, float deltaSeconds) override;
    void add(Animated& a) { members_.push_back(&a); }
    void remove(Animated& a);

private:
    std::vector<Animated*> members_;
};

}  // namespace engine
