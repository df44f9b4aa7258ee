#pragma once
// What the hero needs from parts of the game installed later (the following
// camera, the power-up timer bars and bonus road, the race room), each through
// engine::ServiceSlot. The defaults do nothing and report no timer.
#include "core/GameTypes.h"

class HeroCamera {
public:
    virtual ~HeroCamera() = default;
    // Back to the camera's normal follow time.
    virtual void ResetTimeFollow() {}
    virtual void SetTimeFollow(float /*timeFollow*/) {}
    // Lowers the camera's pitch by `degrees`, not below 0.
    virtual void LowerPitch(float /*degrees*/) {}
    // The camera follows the hero again (and drops a gate target).
    virtual void FollowHero() {}
};

class HeroPowerUps {
public:
    virtual ~HeroPowerUps() = default;
    // A timer bar of that power-up is showing.
    virtual bool HasTimer(TypeItems /*item*/) const { return false; }
    // Tells that power-up's bar to close with its effect (the power-up ends shortly after).
    virtual void CloseTimer(TypeItems /*item*/) {}
    // Leaving the bonus road: 0 fell off, 1 crashed, 2 took the bonus box.
    virtual void SetDownBonusRoad(int /*typeAni*/) {}
    // The lift onto the bonus road reached its top.
    virtual void BonusRoadTop() {}
    // The lift onto the bonus road starts (its overlay opens).
    virtual void BonusRoadLift() {}
    // Sparks along a ridden wall.
    virtual void WallSparks(bool /*leftWall*/) {}
    // The balloon flight's per-frame step.
    virtual void BalloonStep(float /*dt*/) {}
};

class HeroRace {
public:
    virtual ~HeroRace() = default;
    // The run ended by leaving the track: the room is reset.
    virtual void ResetRoom() {}
    // A crash during a race: the room is cancelled instead of offering a revive.
    virtual void CancelRoom() {}
};
