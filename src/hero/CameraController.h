#pragma once
// The main camera's follow: while the camera's own animator plays the menu
// shots it stays out of the way; once the animator reaches the run shot
// ("CameraMenuRun") it takes over and follows the hero with a smoothed
// position and smoothed angles at a fixed offset. The hero tightens or loosens
// the follow (timeFollow) during jumps, flights and crashes, and the bonus road
// holds a fixed shot for a while.
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class Camera;
class SceneObject;
}

class CameraController : public engine::ComponentOf<CameraController> {
public:
    static constexpr const char* kRunShotState = "CameraMenuRun";

    std::string_view typeName() const override { return "CameraController"; }
    static void RegisterOperations(engine::Operations<CameraController>& ops);
    void onAttach() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate(float dt) override;

    void CallStart();
    void ResetTimeFollow();
    void ResetDeltaPoint();
    void UpdateDeltaPoint(engine::Vec3 addMore);
    void SetObjectFollow(engine::Handle newObject);
    void ResetPointAngle();
    void SetPointAngle(engine::Vec3 newPoint, engine::Vec3 newAngle, float timeStay, float newTimeFollow);
    void StartAllowFollow();
    void CheckDoneAnimation();

    float timeFollow = 0.25f;
    float originTimeFollow = 0.25f;
    engine::Vec3 originDeltaPoint{};
    engine::Vec3 originPoint{};  // the run shot's position, also the follow offset
    engine::Vec3 originAngle{};  // the run shot's Euler angles, also the angle offset
    engine::Vec3 deltaPoint{};
    engine::Vec3 deltaAngle{};
    bool mesStartFollow = false;
    engine::Vec3 velocityPoint{};
    engine::Vec3 velocityRotate{};
    engine::Handle objectFollow;
    float heightBasic = -1.0f;
    float heightUnder = -20.7f;
    float numConver = 2.5f;
    float heightMaxAllow = 15.0f;
    bool allowFollow = true;
    // The hero's box kept whole in the picture (feet at its origin), and the part
    // of the half view it keeps clear of at the sides and bottom, and at the top
    // (where the run's counters are).
    float frameHeight = 3.0f;
    float frameWidth = 1.2f;
    float frameMargin = 0.1f;
    float frameMarginTop = 0.25f;
    float frameDepth = 6.0f;  // the least distance along the view from the camera to the hero

    // The follow target the camera aims at this frame (before smoothing).
    engine::Vec3 FollowTarget(const engine::SceneObject& followed) const;

    // Moves the camera, as little as it can, so that the hero's box (and a
    // balloon it hangs from) lies inside the picture at least frameDepth ahead:
    // across the view, and back along it when a shot has run ahead of the hero.
    // Nothing when the picture holds the hero already.
    void KeepHeroInFrame();

private:
    static constexpr size_t kMaxFramePoints = 32;
    bool TunnelLoweringApplies(const engine::SceneObject& followed) const;
    void AddBalloonPoints(engine::Handle balloon);
    void ShiftToFrame(const engine::Camera& camera);

    std::vector<engine::Vec3> framePoints_;  // what the picture must hold this frame
};
