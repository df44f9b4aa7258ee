// The excursions of HeroPickups: the bonus road with its bonus box and the
// hoverbike lock under ceilings.
#include "core/Modules.h"
#include "hero/HeroMoves.h"
#include "hero/HeroPickups.h"
#include "hero/RunningTrack.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace {

constexpr std::string_view kOverlayShown = "BGEffectBonusRoadShow";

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
    M::SetAllowHoverbike(false);
    M::statusGame = StatusGame::bonusEffect;
    M::runAffterDownBonus = false;
    // Each power-up ends here and now, so its bar closes without ending it again.
    for (TypeItems kind : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                           TypeItems::jetpack, TypeItems::hoverbike})
        RemoveProgress(kind);
    if (M::useSkis) RemoveSkisItem(false);
    if (M::usePower) RemovePowerItem();
    if (M::useMagnet) RemoveMagnetItem(false);
    if (M::useXPoint) RemoveXPointItem();
    if (M::useCable) RemoveCableItem(false);
    if (M::useRocket) RemoveRocketItem(false);
    Moves().PowerUpAnimation(TypeItems::roadBonus, true);
    Moves().JumpHero();
}

void HeroPickups::BonusRoadAtTop() {
    using M = Modules;
    if (M::startBonusRoad) {
        M::statusGame = StatusGame::play;
        M::startBonusRoad = false;
        hideMeshBonus = false;
        Moves().ClearMoveFlags();
        Moves().ShowHeroMesh(true);
        Moves().PowerUpAnimation(TypeItems::roadBonus, false);
        return;
    }
    if (!hideMeshBonus && OverlayShown()) {
        hideMeshBonus = true;
        Moves().ShowHeroMesh(false);
        Moves().SetLane(0);
        if (TerrainController* track = RunningTrack()) track->SetBonusScene();
        Moves().ShowCameraShot({0, 19.5f, -5.5f}, {25, 0, 0}, M::timeShowChest, 1.0f);
        M::PlayAudioClipLoop(M::audioRoadBonus, RunningTrackCamera());
        FireOverlay("TriClose");
    }
    engine::Vec3 at = transform().position();
    transform().setPosition({at.x, Moves().JumpBonusHeight(), at.z});
}

void HeroPickups::EatBonusBox() {
    Modules::PlayAudioClipFree(Modules::audioEatBonusBox);
    const BoxReward& r = kBoxRewards[engine::Random::global().range(1, 5) - 1];
    Modules::BonusMissionsChallenge(r.kind, "", r.amount);
    SetDownBonusRoad(2);
}

void HeroPickups::SetDownBonusRoad(int typeAni) {
    if (Modules::statusGame == StatusGame::bonusEffect) return;
    overBonusRoad = true;
    Modules::statusGame = StatusGame::bonusEffect;
    Moves().BonusRoadEndClip(typeAni);
    if (engine::SceneObject* overlay = Modules::Resolve(Modules::panelBGEffectBonus)) overlay->setActive(true);
    FireOverlay("TriOpen");
    invoke("CheckEffectBonusDone", kBonusCheckSeconds);
}

void HeroPickups::CheckEffectBonusDone() {
    using M = Modules;
    if (!OverlayShown()) return invoke("CheckEffectBonusDone", kBonusCheckSeconds);
    Moves().RemoveSpeedSlow();
    M::useBonus = false;
    M::SetAllowHoverbike(true);
    Moves().SetLane(0);
    Moves().DropInto(Moves().JumpCableHeight(), kBonusDropForce);
    if (TerrainController* track = RunningTrack()) track->SetNewScene(-1);
    M::runAffterDownBonus = true;
    M::PlayAudioClipLoop(M::audioBackgrond, RunningTrackCamera());
    FireOverlay("TriClose");
    M::statusGame = StatusGame::play;
    overBonusRoad = false;
}

// Under a bridge or in a tunnel the head start (a hoverbike) would hit the ceiling.
void HeroPickups::CheckCeintBlock() {
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES" || Modules::useBonus) return;
    auto* physics = world().system<engine::PhysicsWorld>();
    if (!physics) return;
    std::optional<engine::RaycastHit> hit = physics->raycast(Moves().PointCheckRay(), {0, 1, 0});
    if (!hit) return Modules::SetAllowHoverbike(true);
    if (hit->object().layer() == engine::Layers::index("Default")) return;
    Modules::SetAllowHoverbike(false);
}
