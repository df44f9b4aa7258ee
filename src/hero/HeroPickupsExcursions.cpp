// The excursions of HeroPickups: the bonus road with its bonus box, the
// balloon teleport, and the hoverbike lock under ceilings.
#include "core/Modules.h"
#include "hero/HeroMoves.h"
#include "hero/HeroPickups.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/ServiceSlot.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/ChangeHeightFog.h"
#include "track/HighItemsController.h"
#include "track/TerrainController.h"

namespace {

constexpr std::string_view kOverlayShown = "BGEffectBonusRoadShow";
constexpr float kSmokeSeconds = 0.5f, kSecondSweepSeconds = 0.5f;

// The running track; it lives on the main camera.
TerrainController* Track() {
    // The slot is tested before get() so that nothing is fetched from an empty one. The cast gives
    // null when the installed source is not a TerrainController, so callers have to test the
    // result either way.
    if (!engine::ServiceSlot<TrackPositionSource>::installed()) return nullptr;
    return dynamic_cast<TerrainController*>(&engine::ServiceSlot<TrackPositionSource>::get());
}

engine::SceneObject* MainCamera() {
    TerrainController* track = Track();
    return track ? &track->object() : nullptr;
}

engine::Animator* Overlay() {
    engine::SceneObject* o = Modules::Resolve(Modules::panelBGEffectBonus);
    return o ? o->getComponent<engine::Animator>() : nullptr;
}

// True once the bonus overlay covers the screen (or when there is no overlay to wait for).
bool OverlayShown() {
    engine::Animator* overlay = Overlay();
    return !overlay || overlay->isInState(kOverlayShown);
}

void FireOverlay(std::string_view trigger) {
    if (engine::Animator* overlay = Overlay()) overlay->setTrigger(trigger);
}

// Reward r of the bonus box, drawn 1 to 4: keys, hoverboards, head starts, score boosters.
struct BoxReward {
    int kind, amount;
};
constexpr BoxReward kBoxRewards[] = {{1, 15}, {2, 15}, {3, 10}, {4, 7}};

}  // namespace

void HeroPickups::StartBonusRoad(float pointXItems) {
    using M = Modules;
    SetLaneFollowItem(pointXItems);
    M::distanceEnemy = 2;
    M::useBonus = true;
    // The lock holds for the whole excursion: CheckCeintBlock returns early while useBonus is set,
    // and CheckEffectBonusDone lifts the lock at the end.
    M::SetAllowHoverbike(false);
    // While this status lasts, SetDownBonusRoad returns at once, so the road cannot be ended
    // during the lift. BonusRoadAtTop puts the status back to play.
    M::statusGame = StatusGame::bonusEffect;
    M::runAffterDownBonus = false;
    // Each power-up ends here and now, so its bar closes without ending it again.
    for (TypeItems kind : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                           TypeItems::jetpack, TypeItems::hoverbike})
        RemoveProgress(kind);
    // Passing false leaves out each item's own closing animation, since the bonus road animation
    // starts right after these removals.
    if (M::useSkis) RemoveSkisItem(false);
    if (M::usePower) RemovePowerItem();
    if (M::useMagnet) RemoveMagnetItem(false);
    if (M::useXPoint) RemoveXPointItem();
    if (M::useCable) RemoveCableItem(false);
    if (M::useRocket) RemoveRocketItem(false);
    Moves().PowerUpAnimation(TypeItems::roadBonus, true);
    Moves().JumpHero();
}

// Works in two phases. Until startBonusRoad is set, each call holds the hero at the bonus height,
// and the first call that finds the overlay covering the screen also swaps the scene. The call
// that finds startBonusRoad set shows the hero again and returns control to play.
void HeroPickups::BonusRoadAtTop() {
    using M = Modules;
    if (M::startBonusRoad) {
        M::statusGame = StatusGame::play;
        // The signal is used up here and the latch below is reopened, so the next bonus road goes
        // through its scene swap again.
        M::startBonusRoad = false;
        hideMeshBonus = false;
        // The lift's jump stays on: its hover and fall bring the hero down onto the road.
        Moves().ClearMoveFlags(false);
        Moves().ShowHeroMesh(true);
        Moves().PowerUpAnimation(TypeItems::roadBonus, false);
        return;
    }
    // hideMeshBonus makes this block run once per road; without it, later calls would rebuild the
    // scene and restart the camera shot and music. Waiting for the overlay hides the swap from the
    // player.
    if (!hideMeshBonus && OverlayShown()) {
        hideMeshBonus = true;
        Moves().ShowHeroMesh(false);
        Moves().SetLane(0);
        if (TerrainController* track = Track()) track->SetBonusScene();
        Moves().ShowCameraShot({0, 19.5f, -5.5f}, {25, 0, 0}, M::timeShowChest, 1.0f);
        M::PlayAudioClipLoop(M::audioRoadBonus, MainCamera());
        FireOverlay("TriClose");
    }
    // Only the height is forced; x and z stay as they are.
    engine::Vec3 at = transform().position();
    transform().setPosition({at.x, Moves().JumpBonusHeight(), at.z});
}

void HeroPickups::EatBonusBox() {
    Modules::PlayAudioClipFree(Modules::audioEatBonusBox);
    // The draw runs from 1 to 4, as 5 is excluded, and minus one turns it into an index from 0 to
    // 3. A draw of 3 reads row 2, which is kind 3 with amount 10. A new row needs a higher upper
    // bound as well.
    const BoxReward& r = kBoxRewards[engine::Random::global().range(1, 5) - 1];
    Modules::BonusMissionsChallenge(r.kind, "", r.amount);
    SetDownBonusRoad(2);
}

void HeroPickups::SetDownBonusRoad(int typeAni) {
    // The status doubles as a guard: a second call while the road is already ending would fire the
    // overlay again and schedule another check.
    if (Modules::statusGame == StatusGame::bonusEffect) return;
    overBonusRoad = true;
    Modules::statusGame = StatusGame::bonusEffect;
    Moves().BonusRoadEndClip(typeAni);
    if (engine::SceneObject* overlay = Modules::Resolve(Modules::panelBGEffectBonus)) overlay->setActive(true);
    FireOverlay("TriOpen");
    invoke("CheckEffectBonusDone", kBonusCheckSeconds);
}

// Polls by scheduling itself again until the overlay covers the screen, and only then takes the
// road away and puts the hero back on the normal track. With no overlay, OverlayShown is true and
// the first check finishes the job.
void HeroPickups::CheckEffectBonusDone() {
    using M = Modules;
    if (!OverlayShown()) return invoke("CheckEffectBonusDone", kBonusCheckSeconds);
    Moves().RemoveSpeedSlow();
    M::useBonus = false;
    M::SetAllowHoverbike(true);
    Moves().SetLane(0);
    Moves().DropInto(Moves().JumpCableHeight(), kBonusDropForce);
    if (TerrainController* track = Track()) track->SetNewScene(-1);
    M::runAffterDownBonus = true;
    M::PlayAudioClipLoop(M::audioBackgrond, MainCamera());
    FireOverlay("TriClose");
    M::statusGame = StatusGame::play;
    overBonusRoad = false;
}

void HeroPickups::SetBalloonState() {
    using M = Modules;
    RemoveEffectItemFly();
    Moves().ClearMoveFlags(true);
    M::distanceEnemy = 2;
    M::statusGame = StatusGame::flyScene;
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    HideSkisForFlight();
    // The flags are cleared directly and the models removed by name, without RemoveRocketItem or
    // RemoveCableItem, because RemoveEffectItemFly has already run above.
    M::useRocket = M::useCable = M::useJumper = false;
    RemoveModel("Rocket");
    RemoveModel("Cable");
    Moves().PowerUpAnimation(TypeItems::balloon, true);
    if (engine::SceneObject* pool = M::Resolve(M::poolOthers))
        if (auto* sky = pool->getComponent<HighItemsController>()) sky->ResetAllItems();
    invoke("ShowSmokeEffect", kSmokeSeconds);
}

void HeroPickups::ResetTelopertState() {
    if (TerrainController* track = Track()) track->SetNewScene(-1);
    Moves().LandAfterBalloon();
    if (engine::SceneObject* camera = MainCamera())
        if (auto* fog = camera->getComponent<ChangeHeightFog>()) {
            fog->ResetValue();
            fog->setEnabled(false);
        }
    SweepAfterBalloon();
}

void HeroPickups::SweepAfterBalloon() {
    DestroyObstacleDelay();
    invoke("DestroyObstacleDelay", kSecondSweepSeconds);
}

void HeroPickups::ShowSmokeEffect() {
    engine::SceneObject* o = Modules::Resolve(Modules::parReborn);
    if (auto* smoke = o ? o->getComponentInChildren<engine::ParticleEmitter>(true) : nullptr) smoke->play();
}

void HeroPickups::DestroyObstacleDelay() { Modules::DestroyObstacles(); }

// Under a bridge or in a tunnel the head start (a hoverbike) would hit the ceiling.
void HeroPickups::CheckCeintBlock() {
    // In these cases the lock stays as it was: the bonus road and the tutorial set it themselves,
    // and a ray result here would overwrite their choice.
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES" || Modules::useBonus) return;
    auto* physics = world().system<engine::PhysicsWorld>();
    if (!physics) return;
    std::optional<engine::RaycastHit> hit = physics->raycast(Moves().PointCheckRay(), {0, 1, 0});
    // Three outcomes: open sky allows the hoverbike, a hit on the Default layer leaves the lock
    // unchanged, and a hit on another layer forbids it. After a tunnel, the lock therefore lasts
    // until a ray meets nothing.
    if (!hit) return Modules::SetAllowHoverbike(true);
    if (hit->object().layer() == engine::Layers::index("Default")) return;
    Modules::SetAllowHoverbike(false);
}
