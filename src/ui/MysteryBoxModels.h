#pragma once
// The mystery-box page's models, built from primitives as templates: the
// closed box (its "Lid" flies off when it opens), the glow of rays behind it,
// the burst of sparks, and the five rewards (a stack of coins, a key, a
// hoverboard, a head-start rocket and a score-booster gem). All sit on the
// hero layer, the only one the page's camera sees.
#include <memory>
#include <vector>

namespace engine {
struct AnimatorController;
class SceneObject;
class World;
}  // namespace engine

namespace content {

struct MysteryBoxModels {
    engine::SceneObject* box = nullptr;
    engine::SceneObject* aura = nullptr;
    engine::SceneObject* burst = nullptr;
    std::vector<engine::SceneObject*> rewards;  // in the order of MysteryBoxRewards()
};

struct MysteryBoxAnimators {
    std::shared_ptr<const engine::AnimatorController> box, aura;
};

// The box, its glow and its burst are placed in front of the page's camera,
// for copies made under the page root; the rewards at their holder's origin.
MysteryBoxModels BuildMysteryBoxModels(engine::World& world, const MysteryBoxAnimators& animators);

}  // namespace content
