// The hero's life cycle, its per-frame update, the playable area and the
// velocity helpers shared by every kind of move.
#include "hero/HeroController.h"

#include "core/Modules.h"
#include "hero/HeroGroundService.h"
#include "hero/HeroCameraLink.h"
#include "hero/HeroPickups.h"
#include "hero/HeroServices.h"
#include "platform/core/ServiceSlot.h"
#include "platform/anim/Animation.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/ShadowFixed.h"

// These names are how invoke and other callers by name reach the hero, so a renamed method must
// keep its string here. "CallAniMenu" runs PlayStartClip.
void HeroController::RegisterOperations(engine::Operations<HeroController>& ops) {
    ops.add("MoveLeft", &HeroController::MoveLeft);
    ops.add("MoveRight", &HeroController::MoveRight);
    ops.add("MoveUp", &HeroController::MoveUp);
    ops.add("MoveDown", &HeroController::MoveDown);
    ops.add("ReStart", &HeroController::ReStart);
    ops.add("SetupShowMenu", &HeroController::SetupShowMenu);
    ops.add("HideMenuProps", &HeroController::HideMenuProps);
    ops.add("FlyBalloon", &HeroController::FlyBalloon);
    ops.add("SetFallBalloon", &HeroController::SetFallBalloon);
    ops.add("DestroyBalloon", &HeroController::DestroyBalloon);
    ops.add("CallAniMenu", &HeroController::PlayStartClip);
    ops.add("UpdateFarEnemy", &HeroController::UpdateFarEnemy);
    ops.add("ShowBoxSaveMe", &HeroController::ShowBoxSaveMe);
    ops.add("ShowPanelCrack", &HeroController::ShowPanelCrack);
    ops.add("SetStopGame", &HeroController::SetStopGame);
    ops.add("EndSkisAfterHit", &HeroController::EndSkisAfterHit);
}

void HeroController::onAttach() { enableUpdate(); }

void HeroController::onStart() {
    // Keeps the collider's starting size and height. LimitFallSpeed works from originScaleY, so
    // the collider must still have its standing size here.
    if (myCollider) {
        engine::Vec3 scale = myCollider->transform().localScale();
        originScaleY = scale.y;
        originScaleX = scale.x;
        originPointY = myCollider->transform().localPosition().y;
    }
    // A hero that is just shown in a menu does not take part in the ground service.
    if (onlyShowMenu == 0) HeroGroundService::Instance().Serve(this);
    // Standing on the track in the menu until a run starts.
    if (ClipFinished()) CallAniMenu(clips.aniIdleMenu, 1.0f, true);
}

void HeroController::onDetach() { HeroGroundService::Instance().Forget(this); }

// Points the clone's references at its own parts instead of those of the hero it was copied from.
// The list is walked by reference so that the entries themselves change.
void HeroController::onCloned(const engine::CloneMap& map) {
    map.remap(pointCheckRay);
    map.remap(myCollider);
    map.remap(aniHero);
    for (engine::SceneObject*& prop : listObjectHide) map.remap(prop);
}

// The moves run first, the fall limit follows because they may have changed the velocity, and the
// area check comes last so that it sees this frame's position.
void HeroController::update(float dt) {
    if (onlyShowMenu >= 1 || Modules::statusGame == StatusGame::stop) return;
    ReturnRunBasic();
    StepMoveLeftRight(dt);
    StepJump(dt);
    StepBack(dt);
    StepBalloon(dt);
    LimitFallSpeed();
    // BackHero puts the body to sleep when it stops it, and a sleeping body would hang where it
    // is.
    if (engine::RigidBody* body = Body(); body && body->isSleeping()) body->wakeUp();
    if (Playing()) CheckPlayableArea();
}

// A roll in the air at the top speed kicks the hero down at some 60 units/s,
// more than its rolled body is tall per physics step: it could pass through
// the road between two steps. The fall is held to half that height a step,
// so a step always ends with the feet in the road's top, pushed back up.
void HeroController::LimitFallSpeed() {
    engine::RigidBody* body = Body();
    if (!body || body->isKinematic()) return;
    float rolledHeight = 0.5f * originScaleY;
    // With a standing height of 2 and a physics step of 0.02, the rolled height is 1 and the limit
    // 25 units per second, which is 0.5 per step. Upward speed is not limited.
    float limit = 0.5f * rolledHeight / world().time().fixedDeltaTime();
    engine::Vec3 v = body->velocity();
    if (v.y < -limit) body->setVelocity({v.x, -limit, v.z});
}

void HeroController::CheckPlayableArea() {
    engine::Vec3 p = Position();
    // Falling off the bonus road ends the bonus, not the run, and is caught at -5, well before the
    // limit below.
    if (Modules::useBonus && p.y < -5) {
        if (HeroPickups* pickups = Pickups()) pickups->SetDownBonusRoad(0);
        return;
    }
    // The edges belong to the area: x 10 is still inside, x 10.1 ends the game.
    if (p.y >= -50 && p.x <= 10 && p.x >= -10) return;
    Modules::startViewOnline = false;
    engine::ServiceSlot<HeroRace>::get().ResetRoom();
    Modules::statusGame = StatusGame::over;
    Modules::HandleGameOver();
}

// Puts the hero back in the middle lane at its present height with no move, jump or bounce
// pending. Each mesStart flag is cleared together with its done flag being set, since a done flag
// left false would block later moves.
void HeroController::ReStart() {
    if (onlyShowMenu >= 1) return;
    HeroCameraLink().ResetTimeFollow();
    mesStartMove = mesStartJump = mesStartBack = false;
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
    ResetDown(false, false);
    numberLaneNew = numberLaneOld = 0;
    handleJumpSkisWall = 0;
    addMoreMove = 0;
    engine::Vec3 p{0, Position().y, 0};
    SetPosition(p);
    // A bounce returns to this point and ClassifyContact measures the lane from it, so it has to
    // move along with the hero.
    oldPointBefore = p;
    overBonusRoad = false;
    checkFalling = false;
    // A revive may come while a flight or an ascent had the body kinematic or
    // weightless; the run restarts under gravity.
    SetRigibodyNormal();
    AddForceHero(7);
    typeAniRun = TypeAniRun::runNormal;
    statusHero = StatusHero::run;
    PlayRunClip(TypeAniRun::runNormal);
    // Clears calls left from before the restart, such as a waiting revive offer, and so must come
    // before the new invoke.
    cancelInvoke();
    invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
}

// Turns the hero into a display figure: 1 takes away ground service, body and collider, above 1
// the shadow as well, and 0 or less leaves it playable.
void HeroController::SetupShowMenu(int indexValue) {
    onlyShowMenu = indexValue;
    if (onlyShowMenu <= 0) return;
    HeroGroundService::Instance().Forget(this);
    if (engine::RigidBody* body = Body()) object().removeComponent(*body);
    if (myCollider) myCollider->destroy();
    // Later tests of myCollider, such as the one in onStart, then skip the destroyed object.
    myCollider = nullptr;
    if (onlyShowMenu > 1)
        if (auto* shadow = object().getComponentInChildren<ShadowFixed>(true)) shadow->object().removeComponent(*shadow);
}

void HeroController::HideMenuProps() {
    for (engine::SceneObject* prop : listObjectHide)
        if (prop) prop->setActive(false);
}

HeroPickups* HeroController::Pickups() const { return object().getComponent<HeroPickups>(); }

bool HeroController::OverBonusRoad() const {
    const HeroPickups* pickups = Pickups();
    // The pickups component's flag wins when there is one; the hero's own is the fallback.
    return pickups ? pickups->overBonusRoad : overBonusRoad;
}

engine::RigidBody* HeroController::Body() const { return object().getComponent<engine::RigidBody>(); }

engine::Vec3 HeroController::Position() const { return transform().position(); }

// The z passed in is ignored: the hero stays at z 0.
void HeroController::SetPosition(engine::Vec3 p) { transform().setPosition({p.x, p.y, 0}); }

bool HeroController::Playing() const { return Modules::statusGame == StatusGame::play; }

// A positive value pushes down and replaces the current velocity instead of adding to it. A value
// of 7 with speedGame 1.5 and numSpeedAct 1 gives -10.5.
void HeroController::AddForceHero(float value) {
    RemoveForceHero(false);
    engine::RigidBody* body = Body();
    if (!body) return;
    body->addVelocityChange({0, -value * Modules::speedGame * numSpeedAct, 0});
    body->wakeUp();
}

void HeroController::RemoveForceHero(bool sleep) {
    engine::RigidBody* body = Body();
    if (!body) return;
    body->setVelocity({});
    body->setAngularVelocity({});
    if (sleep) body->sleep();
}

// Undoes what a bounce or the balloon climb set on the body, so both call it when they end.
void HeroController::SetRigibodyNormal() {
    engine::RigidBody* body = Body();
    if (!body) return;
    body->setKinematic(false);
    body->setUseGravity(true);
    body->setInterpolate(true);
}

void HeroController::RemoveSpeedSlow() {
    // Lifts a slowdown but keeps a boost: 0.6 becomes 1, while 1.2 stays.
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
}
