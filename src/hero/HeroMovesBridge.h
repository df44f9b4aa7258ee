#pragma once
// Lends the hero's controller to the power-ups (HeroMoves) and to the chaser
// (ChasedHero), which find these services among the hero object's
// components. A component of its own because the power-ups' roll end takes
// no result where the controller's reports whether a fall began.
#include "hero/ChasedHero.h"
#include "hero/HeroMoves.h"
#include "platform/scene/Component.h"

class HeroController;

class HeroMovesBridge : public engine::ComponentOf<HeroMovesBridge>, public HeroMoves, public ChasedHero {
public:
    std::string_view typeName() const override { return "HeroMovesBridge"; }

    void JumpHero() override;
    void ResetDown(bool setAni, bool setRun) override;
    void SetLane(int lane) override;
    void PowerUpAnimation(TypeItems codeItem, bool started) override;
    void SetCatchWidth(float factor) override;
    void RemoveSpeedSlow() override;
    void FollowCamera(engine::SceneObject* target, float followTime) override;
    void ShowCameraShot(engine::Vec3 position, engine::Vec3 angles, float holdSeconds, float followTime) override;
    void BonusRoadEndClip(int typeAni) override;
    void ClearMoveFlags(bool jumpToo) override;
    void DropInto(float height, float force) override;
    void LandAfterBalloon() override;
    void ShowHeroMesh(bool shown) override;
    engine::Vec3 PointCheckRay() const override;
    float JumpBonusHeight() const override;
    float JumpCableHeight() const override;

    StatusHero GetStatusHero() const override;
    engine::Vec3 GetOldPointBefore() const override;

private:
    HeroController* Hero() const;
};
