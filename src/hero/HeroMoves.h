#pragma once
// What the power-ups ask of the hero's movement: the lift into a flight, the
// end of a roll, a snap into a lane, the run and fall clips that go with the
// power-ups in force, the width of the hero's catch, the camera's target and
// the drops into a new scene. Implemented by the hero's controller on the same
// object; without one the power-ups keep their own state and move nothing.
#include "core/GameTypes.h"
#include "platform/math/Vec.h"

namespace engine {
class SceneObject;
}

class HeroMoves {
public:
    virtual ~HeroMoves() = default;
    // The jump of a flight (jetpack, trampoline, hoverbike) or of the bonus-road lift; the flags say which.
    virtual void JumpHero() {}
    virtual void ResetDown(bool /*setAni*/, bool /*setRun*/) {}
    // Lane -1, 0 or 1 at once: both lane numbers, x = lane x lane width, z = 0, and the last point before a crash.
    virtual void SetLane(int /*lane*/) {}
    // The clip for `codeItem` having just started (`started`) or ended, with the run kind the flags now give.
    // The bonus road "ends" at the top of its lift: the fall onto the bonus track.
    virtual void PowerUpAnimation(TypeItems /*codeItem*/, bool /*started*/) {}
    // The hero's trigger, `factor` times its original width (flights catch sky coins wider).
    virtual void SetCatchWidth(float /*factor*/) {}
    virtual void RemoveSpeedSlow() {}
    // The camera follows `target` with `followTime`; a null target puts it back on the hero.
    virtual void FollowCamera(engine::SceneObject* /*target*/, float /*followTime*/) {}
    // Places the camera at `position` with `angles` (degrees), held for `holdSeconds`, then following again with `followTime`.
    virtual void ShowCameraShot(engine::Vec3 /*position*/, engine::Vec3 /*angles*/, float /*holdSeconds*/,
                                float /*followTime*/) {}
    // The clip that ends the bonus road: 1 thrown back, 0 falling, 2 idle (after the bonus box).
    virtual void BonusRoadEndClip(int /*typeAni*/) {}
    // Lane change and back-off count as done, and with `jumpToo` the jump as well;
    // without it a jump goes on to its hover and fall.
    virtual void ClearMoveFlags(bool /*jumpToo*/) {}
    // Leaves the bonus road: at (0, height, 0), falling, with a normal body pushed by `force`.
    virtual void DropInto(float /*height*/, float /*force*/) {}
    // Lands after the balloon: ground read again and the landing clip.
    virtual void LandAfterBalloon() {}
    // The hero's shadow and every direct child object of the hero.
    virtual void ShowHeroMesh(bool /*shown*/) {}
    // Where the ceiling check starts (above the hero's head).
    virtual engine::Vec3 PointCheckRay() const { return {0, 2, 0}; }
    virtual float JumpBonusHeight() const { return 25.0f; }
    virtual float JumpCableHeight() const { return 20.0f; }
};
