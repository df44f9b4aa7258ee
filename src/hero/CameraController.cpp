#include "hero/CameraController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/Modules.h"
#include "hero/HeroController.h"
#include "hero/HeroPickups.h"
#include "platform/anim/Animator.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace {
constexpr float kCheckInterval = 0.1f;

// The shift along one view axis that brings points at `offsets` (across) and
// `depths` (along the view) within the slopes below and above the axis: none
// when they are in already, else the smallest; halfway when they cannot all fit.
float ShiftIntoView(const float* offsets, const float* depths, int n, float slopeBelow, float slopeAbove) {
    float lo = -1e9f, hi = 1e9f;
    for (int i = 0; i < n; ++i) {
        lo = std::max(lo, offsets[i] - depths[i] * slopeAbove);
        hi = std::min(hi, offsets[i] + depths[i] * slopeBelow);
    }
    if (lo > hi) return 0.5f * (lo + hi);
    return std::clamp(0.0f, lo, hi);
}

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

void CameraController::onAttach() {
    framePoints_.reserve(kMaxFramePoints);
    enableLateUpdate();
}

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

bool CameraController::TunnelLoweringApplies(const engine::SceneObject& followed) const {
    // Under a ceiling (the hoverbike is locked then) and on foot, the camera
    // rises less than the hero so that the roof stays out of the picture. The
    // bonus road locks the hoverbike too, but has no roof: there the lowered
    // camera would look at the hero's feet from its own height.
    auto* pickups = followed.getComponent<HeroPickups>();
    if (Modules::useBonus || (pickups && pickups->hideMeshBonus)) return false;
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

// The follow lags behind fast climbs and falls, and a climb lowers the pitch:
// either may take the hero out of the picture, which this puts right. A
// balloon the hero hangs from is kept in the picture with it.
void CameraController::KeepHeroInFrame() {
    engine::SceneObject* hero = world().resolve(Modules::mainCharacter);
    auto* camera = object().getComponent<engine::Camera>();
    if (!hero || !camera || camera->orthographic || !hero->activeInHierarchy()) return;
    if (auto* pickups = hero->getComponent<HeroPickups>(); pickups && pickups->hideMeshBonus) return;
    framePoints_.clear();
    engine::Vec3 feet = hero->transform().position();
    for (float x : {-0.5f * frameWidth, 0.5f * frameWidth})
        for (float y : {0.0f, frameHeight}) framePoints_.push_back(feet + engine::Vec3{x, y, 0});
    if (auto* controller = hero->getComponent<HeroController>()) AddBalloonPoints(controller->myHotAirBalloon);
    ShiftToFrame(*camera);
}

// The parts of a balloon as the spheres around their meshes.
void CameraController::AddBalloonPoints(engine::Handle balloon) {
    engine::SceneObject* o = world().resolve(balloon);
    if (!o || !o->activeInHierarchy()) return;
    for (size_t i = 0; i < o->childCount() && framePoints_.size() + 4 <= kMaxFramePoints; ++i) {
        const engine::SceneObject* part = o->child(i);
        auto* mesh = part->getComponent<engine::MeshRenderer>();
        if (!mesh || !mesh->mesh) continue;
        const engine::Mesh::Sphere& sphere = mesh->mesh->boundingSphere();
        engine::Vec3 centre = part->transform().transformPoint(sphere.centre);
        engine::Vec3 scale = part->transform().lossyScale();
        float r = sphere.radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        for (engine::Vec3 d : {engine::Vec3{r, 0, 0}, engine::Vec3{-r, 0, 0}, engine::Vec3{0, r, 0}, engine::Vec3{0, -r, 0}})
            framePoints_.push_back(centre + d);
    }
}

void CameraController::ShiftToFrame(const engine::Camera& camera) {
    engine::Vec2 screen = world().input().screenSize();
    float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
    float half = std::tan(camera.fieldOfView * std::numbers::pi_v<float> / 360.0f);
    float slopeY = half * (1 - frameMargin), slopeTop = half * (1 - frameMarginTop);
    float slopeX = slopeY * aspect;
    engine::Transform& t = transform();
    engine::Quat toView = t.rotation().inverse();
    std::array<float, kMaxFramePoints> across{}, up{}, depth{};
    int n = 0;
    float nearest = 1e9f;
    for (engine::Vec3 p : framePoints_) {
        engine::Vec3 v = toView.rotate(p - t.position());
        across[static_cast<size_t>(n)] = v.x;
        up[static_cast<size_t>(n)] = v.y;
        depth[static_cast<size_t>(n++)] = v.z;
        nearest = std::min(nearest, v.z);
    }
    // A shot that runs ahead of the hero (a gate's) stays behind it: it backs off along the view.
    float back = std::max(0.0f, frameDepth - nearest);
    for (int i = 0; i < n; ++i) depth[static_cast<size_t>(i)] += back;
    float dx = ShiftIntoView(across.data(), depth.data(), n, slopeX, slopeX);
    float dy = ShiftIntoView(up.data(), depth.data(), n, slopeY, slopeTop);
    if (dx != 0 || dy != 0 || back != 0) t.setPosition(t.position() + t.right() * dx + t.up() * dy - t.forward() * back);
}

void CameraController::lateUpdate(float dt) {
    if (!mesStartFollow || !allowFollow || dt <= 0) return;
    engine::SceneObject* followed = world().resolve(objectFollow);
    if (!followed) return;
    engine::Transform& t = transform();
    t.setPosition(engine::smoothDamp(t.position(), FollowTarget(*followed), velocityPoint, timeFollow, dt));
    engine::Vec3 angles = t.euler();
    engine::Vec3 goal = followed->transform().euler() + deltaAngle;
    t.setEuler({smoothDampAngle(angles.x, goal.x, velocityRotate.x, timeFollow, dt),
                smoothDampAngle(angles.y, goal.y, velocityRotate.y, timeFollow, dt),
                smoothDampAngle(angles.z, goal.z, velocityRotate.z, timeFollow, dt)});
    KeepHeroInFrame();
}
