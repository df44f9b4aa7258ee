/*
 * Takes the camera from its menu shots to a smoothed follow of the hero. A check repeated at
 * kCheckInterval waits for the animator to enter the run shot, then switches the animator off,
 * stores the follow offsets and sets mesStartFollow. From then on lateUpdate moves the transform
 * while allowFollow is true as well. CallStart goes back to the waiting state, and SetPointAngle
 * suspends the follow for a timed fixed shot.
 */
#include "hero/CameraController.h"

#include <cmath>

#include "core/Modules.h"
#include "platform/anim/Animator.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace {
constexpr float kCheckInterval = 0.1f;

// Angles are smoothed along the short way round, so 359 -> 1 turns 2 degrees, not 358.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    // The remainder is the signed turn nearest zero, within -180 to 180. From 10 to 350 it is 340
    // - 360 = -20, so the damping aims at -10 instead of 350.
    float delta = std::remainder(target - current, 360.0f);
    return engine::smoothDamp(current, current + delta, velocity, smoothTime, dt);
}
}  // namespace

void CameraController::RegisterOperations(engine::Operations<CameraController>& ops) {
    ops.add("CallStart", &CameraController::CallStart);
    ops.add("ResetTimeFollow", &CameraController::ResetTimeFollow);
    ops.add("ResetDeltaPoint", &CameraController::ResetDeltaPoint);
    ops.add("ResetPointAngle", &CameraController::ResetPointAngle);
    ops.add("StartAllowFollow", &CameraController::StartAllowFollow);
    ops.add("CheckDoneAnimation", &CameraController::CheckDoneAnimation);
}

void CameraController::onAttach() { enableLateUpdate(); }

void CameraController::onStart() {
    allowFollow = true;
    // The value timeFollow holds at start becomes the one that CallStart and ResetTimeFollow
    // restore.
    originTimeFollow = timeFollow;
}

void CameraController::onEnable() {
    // A failed check schedules the next one, so a leftover chain must go before a new one begins.
    cancelInvoke();
    invoke("CheckDoneAnimation", kCheckInterval);
}

void CameraController::onDisable() { cancelInvoke(); }

void CameraController::CallStart() {
    cancelInvoke();
    deltaPoint = {};
    deltaAngle = {};
    allowFollow = true;
    mesStartFollow = false;  // the menu shot again until the animator reaches the run shot
    velocityPoint = velocityRotate = {};
    ResetPointAngle();
    timeFollow = originTimeFollow;
    invoke("CheckDoneAnimation", kCheckInterval);
}

void CameraController::ResetTimeFollow() { timeFollow = originTimeFollow; }
// From the hand-over on, originDeltaPoint equals the run shot's position, so this undoes what
// UpdateDeltaPoint has added.
void CameraController::ResetDeltaPoint() { deltaPoint = originDeltaPoint; }
void CameraController::UpdateDeltaPoint(engine::Vec3 addMore) { deltaPoint = deltaPoint + addMore; }
void CameraController::SetObjectFollow(engine::Handle newObject) { objectFollow = newObject; }

void CameraController::ResetPointAngle() {
    transform().setPosition(originPoint);
    transform().setEuler(originAngle);
}

void CameraController::SetPointAngle(engine::Vec3 newPoint, engine::Vec3 newAngle, float timeStay, float newTimeFollow) {
    // The new smoothing time outlasts the fixed shot: StartAllowFollow does not put the old one
    // back.
    timeFollow = newTimeFollow;
    allowFollow = false;
    transform().setPosition(newPoint);
    transform().setEuler(newAngle);
    // Drops the release of an earlier shot, which would otherwise end this one too soon.
    cancelInvoke("StartAllowFollow");
    invoke("StartAllowFollow", timeStay);
}

void CameraController::StartAllowFollow() { allowFollow = true; }

void CameraController::CheckDoneAnimation() {
    auto* animator = object().getComponent<engine::Animator>();
    // Without an animator there is no shot to wait for, and the follow begins at the first check.
    if (animator && !animator->isInState(kRunShotState)) {
        invoke("CheckDoneAnimation", kCheckInterval);
        return;
    }
    objectFollow = Modules::mainCharacter;
    if (animator) animator->setEnabled(false);
    // The run shot's position doubles as the offset from the hero, so a hero at the origin is seen
    // from that very shot.
    deltaPoint = originDeltaPoint = originPoint;
    deltaAngle = originAngle;
    velocityPoint = velocityRotate = {};
    mesStartFollow = true;
}

bool CameraController::TunnelLoweringApplies(const engine::SceneObject&) const {
    // Under a ceiling (the hoverbike is locked then) and on foot, the camera
    // rises less than the hero so that the roof stays out of the picture.
    return !Modules::useRocket && !Modules::useJumper && !Modules::useCable &&
           Modules::statusGame != StatusGame::flyScene && !Modules::allowUseHoverbike;
}

engine::Vec3 CameraController::FollowTarget(const engine::SceneObject& followed) const {
    engine::Vec3 offset = deltaPoint;
    engine::Vec3 at = followed.transform().position();
    if (TunnelLoweringApplies(followed)) {
        float base = at.y < heightBasic ? heightUnder : heightBasic;
        // The target rises (h - base) / numConver where the hero rises h - base.
        if (at.y < base + heightMaxAllow && numConver != 0)
            offset.y = deltaPoint.y - (at.y - base) * (1 - 1 / numConver);
    }
    return at + offset;
}

void CameraController::lateUpdate(float dt) {
    if (!mesStartFollow || !allowFollow || dt <= 0) return;
    engine::SceneObject* followed = world().resolve(objectFollow);
    // If the followed object no longer resolves, the camera stays where it is.
    if (!followed) return;
    engine::Transform& t = transform();
    t.setPosition(engine::smoothDamp(t.position(), FollowTarget(*followed), velocityPoint, timeFollow, dt));
    engine::Vec3 angles = t.euler();
    engine::Vec3 goal = followed->transform().euler() + deltaAngle;
    t.setEuler({smoothDampAngle(angles.x, goal.x, velocityRotate.x, timeFollow, dt),
                smoothDampAngle(angles.y, goal.y, velocityRotate.y, timeFollow, dt),
                smoothDampAngle(angles.z, goal.z, velocityRotate.z, timeFollow, dt)});
}
