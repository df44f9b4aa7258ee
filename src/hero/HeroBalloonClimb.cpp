// The balloon climb, started by the balloon clip's own event: the hero rises
// kinematically to the flight height while the fog closes in, a new scene is
// laid under it up there, and it drops back onto it (the landing in the
// contacts ends the flight).
#include "core/Modules.h"
#include "hero/HeroCameraLink.h"
#include "hero/HeroController.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/core/ServiceSlot.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/World.h"
#include "track/ChangeHeightFog.h"
#include "track/TerrainController.h"

namespace {

constexpr float kPitchDegreesPerSecond = 70.0f;

TerrainController* Track() {
    if (!engine::ServiceSlot<TrackPositionSource>::installed()) return nullptr;
    return dynamic_cast<TerrainController*>(&engine::ServiceSlot<TrackPositionSource>::get());
}

}  // namespace

ChangeHeightFog* HeroController::HeightFog() const {
    const engine::World& w = world();
    for (size_t i = 0; i < w.rootCount(); ++i)
        if (auto* fog = w.root(i)->getComponentInChildren<ChangeHeightFog>(true)) return fog;
    return nullptr;
}

void HeroController::FlyBalloon() {
    checkFalling = false;
    HeroCameraLink().ResetTimeFollow();
    speedFlying = numSpeedAct * speedBalloonFly;
    if (engine::RigidBody* body = Body()) {
        body->setKinematic(true);
        body->setUseGravity(false);
        body->setInterpolate(false);
    }
    mesFlyBalloon = true;
    if (ChangeHeightFog* fog = HeightFog()) fog->setEnabled(true);
    runTimeFlying = 0;
}

void HeroController::StepBalloon(float dt) {
    if (!mesFlyBalloon) return;
    engine::Vec3 p = Position();
    SetPosition(engine::moveTowards(p, {p.x, balloonHeight, 0}, speedFlying * dt));
    if (Position().y < balloonHeight) {
        HeroCameraLink().LowerPitch(kPitchDegreesPerSecond * dt);
        return;
    }
    if (!isFlying) {
        isFlying = true;
        if (TerrainController* track = Track()) track->SetNewScene(-1);
    }
    runTimeFlying += dt;
    if (runTimeFlying >= timeFlying) SetFallBalloon();
}

void HeroController::SetFallBalloon() {
    RemoveSpeedSlow();
    isFlying = false;
    checkFalling = true;
    mesFlyBalloon = false;
    SetRigibodyNormal();
    HeroCameraLink().ResetDeltaPoint();
}

void HeroController::DestroyBalloon() {
    if (engine::SceneObject* balloon = Modules::Resolve(myHotAirBalloon)) balloon->destroy();
}
