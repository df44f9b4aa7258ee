#pragma once
// A bot that plays through the player's own input path: it looks at the
// obstacles ahead in each lane and injects the swipe a player would make
// (dodge to the freer lane, jump what is low, roll under what is high, run up
// a ramp onto the roofs). On the menu it taps to play; in the tutorial run it
// makes the gesture each prompt asks for; it goes for the bonus roads,
// balloons, mission pickups and next letters ahead; after a run it starts the next one,
// so that it can play for as long as a soak test or a demo runs. Switched by
// --autoplay and the script command "autoplay on|off".
#include <array>
#include <vector>

#include "core/GameTypes.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider;
}
class BarrierInformation;
class TerrainInformation;

class AutoPilot : public engine::ComponentOf<AutoPilot> {
public:
    // HeadStart taps the run's head-start button.
    enum class Move { None, Left, Right, Up, Down, DoubleTap, HeadStart };

    // The object that carries it, which `autoplay` finds by this name.
    static constexpr const char* kObjectName = "AutoPilot";

    std::string_view typeName() const override { return "AutoPilot"; }
    void onAttach() override;
    void update(float dt) override;

    // What to do about the obstacles ahead; public for its tests. `lane` is -1, 0 or 1.
    struct Obstacle {
        float nearZ, farZ;  // extent along the track (the hero is at z = 0)
        float minX, maxX;
        float bottom, top;
        float ownSpeed = 0;  // units per second towards the hero on top of the track's (moving trains)
        bool ramp = false;   // a slope the hero runs up, onto the roofs behind it
        bool ridden = false; // worked out by Decide: reached over a ramp or a roof, so not in the way
    };
    struct Situation {
        int lane = 0;          // -1, 0 or 1: where the hero runs or is bound
        float speed = 30;      // track units per second
        float heroY = 0;       // height of the hero's feet
        float heroRise = 0;    // its vertical speed, units per second
        bool rolling = false;
        bool jumping = false;  // a jump still rises or hovers: another swipe up would be lost
        int guideStep = -1;    // the tutorial step whose gesture is wanted, made while nothing is in the way
        int pickupLane = -2;   // the lane of a pickup ahead worth a detour (a bonus road, a balloon, a goal's); -2 none
        float pickupZ = 0;     // how far ahead that pickup lies
    };
    Move Decide(const Situation& now, const std::vector<Obstacle>& ahead) const;

    float laneSpacing = 5;      // units between lane centres
    float reactionTime = 0.42f; // seconds ahead at which the bot jumps or rolls
    float planTime = 1.1f;      // seconds ahead at which it looks for a freer lane
    float crossTime = 0.6f;     // the middle lane must stay clear this long to cross it
    float leaveTime = 0.2f;     // a lane change clears the old lane's obstacles after this long
    float enterTime = 0.35f;    // ... and must find the new lane clear this long
    float jumpableHeight = 3.6f;
    float rollableBottom = 1.4f;
    float heroHalfWidth = 0.7f;
    float heroHeight = 3.0f;    // standing

    // What the bot has played since it was switched on, for soak tests.
    struct Record {
        int runs = 0;               // runs started
        int crashes = 0;            // runs that ended in a crash
        int bonusRoads = 0;         // bonus roads started
        int balloons = 0;           // balloon flights started
        float runSeconds = 0;       // game time of the current (or last) run
        float longestRun = 0;       // game seconds of the longest run
        float topSpeedSeconds = 0;  // game time of the current run at the top track speed
    };
    const Record& record() const { return record_; }

private:
    // One pointer event of a gesture; a gesture is played one event a frame.
    struct Press {
        enum class Kind { Down, Move, Up } kind;
        engine::Vec2 at;
    };

    void Keep(float dt);
    void LogCrash() const;
    void PlayRun(float dt);
    int GuideStepWanted(float dt);
    void StartNextRun();
    void CollectObstacles();
    // The nearest pickup ahead worth a detour, into `now`'s pickupLane and pickupZ (lane -2 when there is none).
    void WantedPickup(Situation& now) const;
    void Inject(Move move);
    void Tap(engine::Vec2 at);
    bool HeadStartButton(engine::Vec2& centre) const;
    void StepGesture();
    bool Soft(const Obstacle& o) const;
    bool InLane(const Obstacle& o, int lane) const;
    bool PassedOver(const Obstacle& o) const;
    bool OnRoof(int lane) const;
    const Obstacle* FirstIn(int lane, float fromZ, bool hardOnly = false) const;
    float NearestIn(int lane, float fromZ, bool hardOnly = false) const;
    float OwnSpeed(const BarrierInformation& barrier) const;
    void MarkRidden(float heroHeight) const;
    float JumpLead(const Obstacle& o) const;
    bool RoofTooHigh(int lane, float speed, float heroHeight) const;
    Move GuideMove(int step, int lane, float speed) const;
    Move TowardPickup(int pickupLane, float pickupZ, int lane, float speed) const;

    std::vector<Obstacle> ahead_;
    mutable std::vector<Obstacle> closing_;  // `ahead` as it would stand at the track speed alone
    mutable Situation now_;                  // the one Decide works on
    mutable float overheadFrom_ = 0;         // obstacles from this height up pass over the hero
    // A segment's solid barrier parts, gathered the first time it is seen:
    // pool segments keep their objects for good, only showing and hiding them.
    struct BarrierPart {
        engine::Collider* collider;
        const BarrierInformation* barrier;
    };
    struct SegmentBarriers {
        const TerrainInformation* segment;
        std::vector<BarrierPart> parts;
    };
    const std::vector<BarrierPart>& BarriersOf(const TerrainInformation& segment);
    std::vector<SegmentBarriers> barriers_;
    std::vector<engine::Collider*> colliders_;  // scratch for the gathering
    std::array<Press, 4> gesture_{};
    int gestureLength_ = 0, gestureFrame_ = 0;
    float gestureCooldown_ = 0;  // after the gesture, before the next decision
    bool swipeHigh_ = false;     // swipes start alternately above and below the centre, as fingers do
    float cooldown_ = 0;
    float idle_ = 0;
    int guideStep_ = -1;
    float guideRead_ = 0;  // seconds left to read the tutorial's prompt
    Record record_;
    StatusGame lastStatus_ = StatusGame::menu;
    bool lastUseBonus_ = false;
};
