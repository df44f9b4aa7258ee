#pragma once
// A bot that plays through the player's own input path: it looks at the
// obstacles ahead in each lane and injects the swipe a player would make
// (dodge to the freer lane, jump what is low, roll under what is high). On the
// menu it taps to play; after a run it starts the next one, so that it can
// play for as long as a soak test or a demo runs. Switched by --autoplay and
// the script command "autoplay on|off".
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider;
}
class BarrierInformation;

class AutoPilot : public engine::ComponentOf<AutoPilot> {
public:
    enum class Move { None, Left, Right, Up, Down };

    std::string_view typeName() const override { return "AutoPilot"; }
    void onAttach() override;
    void update(float dt) override;

    // What to do about the obstacles ahead; public for its tests. `lane` is -1, 0 or 1.
    struct Obstacle {
        float nearZ, farZ;  // extent along the track (the hero is at z = 0)
        float minX, maxX;
        float bottom, top;
        float ownSpeed = 0;  // units per second towards the hero on top of the track's (moving trains)
    };
    Move Decide(int lane, float speed, const std::vector<Obstacle>& ahead) const;

    float laneSpacing = 5;     // units between lane centres
    float reactionTime = 0.42f; // seconds ahead at which the bot jumps or rolls
    float planTime = 1.1f;      // seconds ahead at which it looks for a freer lane
    float crossTime = 0.6f;     // the middle lane must stay clear this long to cross it
    float jumpableHeight = 3.6f;
    float rollableBottom = 1.4f;
    float heroHalfWidth = 0.7f;

private:
    void PlayRun();
    void StartNextRun();
    void CollectObstacles();
    void Inject(Move move);
    void StepSwipe();
    float NearestIn(int lane, const std::vector<Obstacle>& ahead, float fromZ) const;
    const Obstacle* FirstIn(int lane, const std::vector<Obstacle>& ahead, float fromZ) const;
    float OwnSpeed(const BarrierInformation& barrier) const;

    std::vector<Obstacle> ahead_;
    mutable std::vector<Obstacle> closing_;  // `ahead` as it would stand at the track speed alone
    std::vector<engine::Collider*> colliders_;
    Move pending_ = Move::None;
    int swipeFrame_ = 0;
    float cooldown_ = 0;
    float idle_ = 0;
};
