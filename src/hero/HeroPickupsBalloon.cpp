// The balloon of HeroPickups: the teleport to a new scene, and its climb,
// in which the hero hangs from a hot-air balloon up to the balloon height,
// the track is replaced below and the hero lets go and drops into it.
#include "core/Modules.h"
#include "hero/HeroMoves.h"
#include "hero/HeroPickups.h"
#include "hero/RunningTrack.h"
#include "platform/math/MathUtil.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/SceneObject.h"
#include "track/ChangeHeightFog.h"
#include "track/HighItemsController.h"

namespace {

constexpr float kSmokeSeconds = 0.5f, kSecondSweepSeconds = 0.5f;
constexpr float kClimbPitchPerSecond = 70.0f;

ChangeHeightFog* HeightFog() {
    engine::SceneObject* camera = RunningTrackCamera();
    return camera ? camera->getComponent<ChangeHeightFog>() : nullptr;
}

}  // namespace

void HeroPickups::SetBalloonState() {
    using M = Modules;
    RemoveEffectItemFly();
    Moves().ClearMoveFlags();
    M::distanceEnemy = 2;
    M::statusGame = StatusGame::flyScene;
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    HideSkisForFlight();
    M::useRocket = M::useCable = M::useJumper = false;
    RemoveModel("Rocket");
    RemoveModel("Cable");
    Moves().PowerUpAnimation(TypeItems::balloon, true);
    if (engine::SceneObject* pool = M::Resolve(M::poolOthers))
        if (auto* sky = pool->getComponent<HighItemsController>()) sky->ResetAllItems();
    invoke("ShowSmokeEffect", kSmokeSeconds);
}

void HeroPickups::ResetTelopertState() {
    if (mesFlyBalloon && !isFlying) return;  // a climbing balloon changes the scene itself, at the top
    if (TerrainController* track = RunningTrack()) track->SetNewScene(-1);
    Moves().LandAfterBalloon();
    if (ChangeHeightFog* fog = HeightFog()) {
        fog->ResetValue();
        fog->setEnabled(false);
    }
    DestroyObstacleDelay();
    invoke("DestroyObstacleDelay", kSecondSweepSeconds);
}

void HeroPickups::ShowSmokeEffect() {
    engine::SceneObject* o = Modules::Resolve(Modules::parReborn);
    if (auto* smoke = o ? o->getComponentInChildren<engine::ParticleEmitter>(true) : nullptr) smoke->play();
}

void HeroPickups::DestroyObstacleDelay() { Modules::DestroyObstacles(); }

void HeroPickups::FlyBalloon() {
    AttachModel(Modules::itemHotAirBalloon, kBalloonModel, false);
    engine::SceneObject* balloon = Modules::GetChildGameObject(&object(), kBalloonModel);
    myHotAirBalloon = balloon ? balloon->handle() : engine::Handle{};
    Moves().HoldForBalloonClimb();
    speedFlying = Moves().BalloonClimbSpeed();
    mesFlyBalloon = true;
    if (ChangeHeightFog* fog = HeightFog()) fog->setEnabled(true);
    runTimeFlying = 0;
}

void HeroPickups::StepBalloonClimb(float dt) {
    if (!mesFlyBalloon) return;
    const float top = Moves().BalloonHeight();
    engine::Vec3 p = transform().position();
    p = engine::moveTowards(p, {p.x, top, 0}, speedFlying * dt);
    transform().setPosition(p);
    if (p.y < top) return Moves().LowerCameraPitch(kClimbPitchPerSecond * dt);
    if (!isFlying) {
        isFlying = true;
        ResetTelopertState();
    }
    runTimeFlying += dt;
    if (runTimeFlying >= timeFlying) SetFallBalloon();
}

// Letting go, the hero leaves the balloon behind in a puff of smoke.
void HeroPickups::SetFallBalloon() {
    Moves().ReleaseFromBalloonClimb();
    isFlying = false;
    mesFlyBalloon = false;
    DestroyBalloon();
    ShowSmokeEffect();
}

void HeroPickups::DestroyBalloon() {
    if (Modules::Resolve(myHotAirBalloon)) RemoveModel(kBalloonModel);
    myHotAirBalloon = {};
}
