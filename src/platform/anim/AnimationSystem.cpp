/*
 * Keeps the list of enabled animated components and ticks them. Components join and leave through
 * their enable and disable hooks; leaving only blanks the slot, and the blanks are erased once the
 * loop has ended.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace engine {

void Animated::onEnable() {
    if (auto* s = world().system<AnimationSystem>()) {
        s->add(*this);
        return;
    }
    // Shared by all animated components, so the warning appears once per run.
    static bool warned = false;
    if (!warned) {
        warned = true;
        logWarn("{}: this World has no AnimationSystem, so clips and animators stand still; add one with "
                "world.addSystem<engine::AnimationSystem>()",
                typeName());
    }
}

void Animated::onDisable() {
    if (auto* s = world().system<AnimationSystem>()) s->remove(*this);
}

void AnimationSystem::remove(Animated& a) {
    auto it = std::find(members_.begin(), members_.end(), &a);
    if (it != members_.end()) *it = nullptr;  // compacted after the tick; hooks may remove members mid-tick
}

void AnimationSystem::frame(World& world, float deltaSeconds) {
    float unscaled = world.time().unscaledDeltaTime();
    // Loops by index and rereads the size, because a tick may enable components and so grow the
    // vector; those added are ticked in this same pass.
    for (size_t i = 0; i < members_.size(); ++i)
        if (Animated* a = members_[i]) a->animate(a->unscaledTime() ? unscaled : deltaSeconds);
    std::erase(members_, nullptr);
}

}  // namespace engine
