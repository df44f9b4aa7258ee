// Lane changes, the queued move, jumps with their power-up cases and hovers,
// rolls and the ground test. Scripted moves step toward a target each frame;
// falls are left to gravity after a downward kick.
#include <algorithm>
#include <cmath>

#include "core/Modules.h"
#include "hero/HeroController.h"
#include "hero/HeroCameraLink.h"
#include "hero/HeroPickups.h"
#include "hero/HeroSound.h"
#include "platform/anim/Animator.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/BarrierInformation.h"
#include "track/BonusRoadDown.h"

namespace {
bool Flying() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }
bool OffTrackState() {
    return Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect;
}
}  // namespace

void HeroController::MoveLeft(bool checkMoreMove) { StartSideMove(true, checkMoreMove); }

void HeroController::MoveRight(bool checkMoreMove) { StartSideMove(false, checkMoreMove); }

// A swipe during a lane change or back-off is not lost when checkMoreMove is set: it is stored in
// addMoreMove, where a later swipe overwrites it, and AutoControlLast replays it once the lane
// change ends.
void HeroController::StartSideMove(bool moveLeft, bool checkMoreMove) {
    if (!Playing()) return;
    if (!doneBackHero || !doneMoveLeftRight) {
        if (checkMoreMove) addMoreMove = moveLeft ? 1 : 2;
        return;
    }
    // Judged by the lane the hero left from. From lane -1 a left swipe would aim at lane -2, x =
    // -10 with a lane width of 5.
    bool outerLane = moveLeft ? numberLaneOld < 0 : numberLaneOld > 0;
    // From an outer lane the hero may still run into the track's side, except
    // where that would throw it off a lift, a flight or the tutorial.
    if (outerLane && (Modules::gameGuide == "YES" || Modules::useBonus || Flying())) return;
    GuideStep(moveLeft ? 0 : 1);
    PlayHeroSound(Modules::audioSwipeMove);
    if (!MoveHero(moveLeft)) return;
    // A jump or fall keeps its own clip during the lane change; in a flight the side clip plays
    // although the jump is not done.
    if ((doneJumpHero || Flying()) && !checkFalling) PlaySideAni(moveLeft);
}

bool HeroController::MoveHero(bool moveLeft) {
    // While riding a wall, a swipe toward that same wall is refused, and numberLaneNew is back on
    // the old lane. A swipe away from it goes on as a normal lane change.
    if (handleJumpSkisWall != 0) {
        numberLaneNew = numberLaneOld;
        if ((moveLeft && handleJumpSkisWall == 1) || (!moveLeft && handleJumpSkisWall == 2)) return false;
    }
    // Both flags are false, so a roll ends without a push or a ground test; SetDoneMoveLeftRight
    // does both once the new lane is reached.
    ResetDown(false, false);
    speedMove = numSpeedAct * speedMoveLeftRight;
    HeroCameraLink().ResetTimeFollow();
    oldPointBefore = {numberLaneOld * moveLeftRight, Position().y, 0};
    doneMoveLeftRight = false;
    numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
    sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
    stopMoveLeftRight = false;
    mesStartMove = true;
    addMoreMove = 0;
    return true;
}

// Only x is scripted here: the target takes the current y, so a jump or fall can run at the same
// time as the lane change.
void HeroController::StepMoveLeftRight(float dt) {
    if (OffTrackState()) mesStartMove = false;
    if (!mesStartMove || stopMoveLeftRight) return;
    engine::Vec3 p = Position();
    engine::Vec3 target{numberLaneNew * moveLeftRight, p.y, 0};
    p = engine::moveTowards(p, target, speedMove * dt);
    SetPosition(p);
    // The sign makes one test serve both directions. Going from 0 to -5, x = -3 gives (-2) * (-1)
    // = 2, still under way; x = -5 gives 0, done. Being carried past the target also ends the
    // move.
    if ((target.x - p.x) * static_cast<float>(sightCheckMove) <= 0) SetDoneMoveLeftRight();
}

// The order matters: the lane numbers and done flag must be settled before AutoControlLast, whose
// queued move starts from numberLaneOld and would be queued again if doneMoveLeftRight were still
// false. The ground test comes at the new x, so leaving a raised surface sideways starts a fall
// here.
void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    mesStartMove = false;
    doneMoveLeftRight = true;
    engine::Vec3 p{numberLaneNew * moveLeftRight, Position().y, 0};
    SetPosition(p);
    numberLaneOld = numberLaneNew;
    oldPointBefore = p;
    SetFallingAfterAction(true, true);
    AutoControlLast();
}

// Unlike a direct swipe, a queued one is not carried out from the outer lane on its side. The
// queue is emptied by the move that starts, not here; a move that is still blocked queues itself
// again because true is passed.
void HeroController::AutoControlLast() {
    if (!Playing()) return;
    switch (addMoreMove) {
        case 1:
            if (numberLaneOld != -1) MoveLeft(true);
            break;
        case 2:
            if (numberLaneOld != 1) MoveRight(true);
            break;
        case 3: MoveUp(true); break;
        case 4: MoveDown(true); break;
        default: break;
    }
}

void HeroController::MoveUp(bool checkMoreMove) {
    if (!Playing()) return;
    if (!doneBackHero || !doneJumpHero || !CheckAniAllowJump()) {
        if (checkMoreMove) addMoreMove = 3;
        return;
    }
    GuideStep(2);
    PlayHeroSound(Modules::audioSwipeUp);
    JumpHero();
    PlayJumpAni();
    statusHero = StatusHero::jump;
}

// Sets up the ascent that StepJump then carries out. Normal values are written first and
// ApplyJumpCase may replace them, including the non-kinematic body. Gravity goes off after
// ResetDown, which can restore the normal body, so that it does not work against the scripted
// climb.
void HeroController::JumpHero() {
    RemoveForceHero(true);
    ResetDown(false, false);
    checkFalling = false;
    float y = Position().y;
    // Recorded only when no other move is under way, so the stored point stays a settled one in
    // the old lane rather than somewhere between lanes.
    if (doneMoveLeftRight && doneJumpHero && doneBackHero) oldPointBefore = {numberLaneOld * moveLeftRight, y, 0};
    engine::RigidBody* body = Body();
    if (body) body->setKinematic(false);
    countTimeFallNormal = 0;
    speedJump = numSpeedAct * speedJumpNormal;
    timeLerpJump = 1.0f;
    maxHeightJump = y + jumpNormalHeight;
    ApplyJumpCase();
    doneJumpHero = false;
    if (body) {
        body->setUseGravity(false);
        body->setInterpolate(false);
    }
    timeBeginJump = 1.0f;
    addMoreMove = 0;
    mesStartJump = true;
    // In a flight the follow value grows with height: 0.03 at y = 10 gives 0.3. StepJump refreshes
    // it while the hero climbs.
    HeroCameraLink().SetTimeFollow(Flying() ? timeLerpJump * y : timeLerpJump);
}

// The power-up in force replaces the normal jump's values (first match wins).
void HeroController::ApplyJumpCase() {
    struct FlyCase {
        bool active;
        float speed, height, lerp;
        engine::ClipRef sound;
    };
    auto fly = [&](const FlyCase& c) {
        speedJump = numSpeedAct * c.speed;
        maxHeightJump = c.height;
        timeLerpJump = c.lerp;
        if (engine::RigidBody* body = Body()) body->setKinematic(true);
        PlayHeroSound(c.sound);
    };
    if (Modules::statusGame == StatusGame::bonusEffect && !OverBonusRoad()) {
        fly({true, speedJumpBonus, jumpBonusHeight, 0.02f, nullptr});
        Modules::startBonusRoad = false;
        ShowBonusOverlay();
        return;
    }
    for (const FlyCase& c : {FlyCase{Modules::useJumper, speedJumpJumper, jumpJumperHeight, 0.03f, Modules::audioTrapoline},
                             FlyCase{Modules::useRocket, speedJumpRocket, jumpRocketHeight, 0.02f, Modules::audioRocket},
                             FlyCase{Modules::useCable, speedJumpCable, jumpCableHeight, 0.02f, Modules::audioCable}}) {
        if (!c.active) continue;
        if (Modules::useJumper) countTimeFallJumper = 0;
        fly(c);
        return;
    }
    if (!Modules::usePower) return;
    // Reset before the ceiling test, so even a jump kept at normal height gets the power hover at
    // its top.
    countTimeFallPower = 0;
    if (!CeilingAllowsPowerJump()) return;  // under a low ceiling the power jump stays a normal one
    speedJump = numSpeedAct * speedJumpPower;
    maxHeightJump = Position().y + jumpPowerHeight;
    timeLerpJump = 1.0f;
}

void HeroController::ShowBonusOverlay() {
    engine::SceneObject* overlay = Modules::Resolve(Modules::panelBGEffectBonus);
    if (!overlay) return;
    overlay->setActive(true);
    if (auto* animator = overlay->getComponent<engine::Animator>()) animator->setTrigger("TriOpen");
}

// The hit must lie more than the jump height plus 3.6 above the hero: at y = 0 with a jump of 7, a
// ceiling at 10 refuses and one at 11 allows. No hit, no physics or no ray marker also allows.
bool HeroController::CeilingAllowsPowerJump() const {
    auto* physics = world().system<engine::PhysicsWorld>();
    if (!physics || !pointCheckRay) return true;
    std::optional<engine::RaycastHit> hit = physics->raycast(pointCheckRay->transform().position(), {0, 1, 0});
    return !hit || hit->point.y > Position().y + jumpPowerHeight + 3.6f;
}

void HeroController::StepJump(float dt) {
    if (!mesStartJump) return;
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartJump = false;
        return;
    }
    // Per frame, not per second: the ascent slows to two thirds after 50 frames.
    timeBeginJump = std::min(timeBeginJump + 0.01f, 1.5f);
    engine::Vec3 p = Position();
    p = engine::moveTowards(p, {p.x, maxHeightJump, 0}, speedJump / timeBeginJump * dt);
    SetPosition(p);
    // mesStartJump stays set at the top, so this branch runs again every frame until
    // SetFallJumpHero starts the fall or something else ends the jump.
    if (maxHeightJump - p.y <= 0) {
        SetFallJumpHero();
        return;
    }
    bool climbing = (Modules::useJumper && p.y < jumpJumperHeight) || (Modules::useRocket && p.y < jumpRocketHeight) ||
                    (Modules::useCable && p.y < jumpCableHeight);
    if (!climbing) return;
    HeroCameraLink().SetTimeFollow(timeLerpJump * p.y);
    HeroCameraLink().LowerPitch(70.0f * dt);
}

// Called each frame at the top of a jump; every early return means staying up for another frame.
// The hovers run one after another: with the defaults a power jump waits 0.3 s and then the normal
// 0.2 s, about 0.5 s in all, and a trampoline about 2.2 s.
void HeroController::SetFallJumpHero() {
    // A wall ride does not end in a fall: the hero is sent back, and the lane change is marked
    // done and stopped so that StepMoveLeftRight no longer pulls it toward the wall.
    if (handleJumpSkisWall != 0) {
        handleJumpSkisWall = 0;
        GetCollWhenBack();
        if (doneBackHero) {
            BackHero(0.5f);
            doneMoveLeftRight = stopMoveLeftRight = true;
        }
        return;
    }
    RemoveSpeedSlow();
    // A jetpack or hoverbike holds its height for as long as it lasts.
    if (TimerShowing(TypeItems::jetpack) || TimerShowing(TypeItems::hoverbike)) return;
    // On the bonus lift the power-ups decide what happens at the top, so no hover is counted and
    // no fall starts here.
    if (Modules::statusGame == StatusGame::bonusEffect && !OverBonusRoad()) {
        if (HeroPickups* pickups = Pickups()) pickups->BonusRoadAtTop();
        return;
    }
    float dt = world().time().deltaTime();
    auto hover = [dt](float& count, float limit) {
        if (count >= limit) return false;
        count += dt;
        return true;
    };
    if (Modules::useJumper && hover(countTimeFallJumper, timeFallJumper)) return;
    if (Modules::usePower && hover(countTimeFallPower, timeFallPower)) return;
    if (hover(countTimeFallNormal, timeFallNormal)) return;
    StartFalling();
}

// The body is restored before the push because a kinematic body does not respond to forces.
// doneJumpHero stays false until landing or a roll, which keeps MoveUp from jumping again in the
// air.
void HeroController::StartFalling() {
    mesStartJump = false;
    checkFalling = true;
    SetRigibodyNormal();
    oldPointBefore = {numberLaneOld * moveLeftRight, Position().y, 0};
    AddForceHero(7);
    // Read before the power-up is ended, since ending it can clear the flags that Flying looks at.
    bool endsFlight = Flying();
    if (Modules::useJumper) EndPowerUp(TypeItems::trampoline);
    else if (Modules::useRocket) EndPowerUp(TypeItems::jetpack);
    else if (Modules::useCable) EndPowerUp(TypeItems::hoverbike);
    if (endsFlight) HeroCameraLink().ResetTimeFollow();
}

void HeroController::HandleOnTerrain() {
    mesStartJump = false;
    doneJumpHero = true;
    oldPointBefore = {numberLaneOld * moveLeftRight, Position().y, 0};
    checkFalling = false;
    HeroCameraLink().ResetTimeFollow();
    statusHero = StatusHero::run;
}

void HeroController::MoveDown(bool checkMoreMove) {
    if (!Playing()) return;
    if (!doneBackHero || isDown || !CheckAniAllowDown()) {
        if (checkMoreMove) addMoreMove = 4;
        return;
    }
    GuideStep(3);
    PlayHeroSound(Modules::audioSwipeDown);
    SetRigibodyNormal();
    AddForceHero(20);  // in the air a roll is a fast drop
    PlayDownAni();
    SquashCollider(true);
    isDown = true;
    // A roll cancels the ascent and counts the jump as done, so the push above takes over at once
    // and ResetDown can later test for ground.
    mesStartJump = false;
    doneJumpHero = true;
    addMoreMove = 0;
    if (handleJumpSkisWall != 0) {
        GetCollWhenBack();
        if (doneBackHero) {
            BackHero(1.0f);
            doneMoveLeftRight = stopMoveLeftRight = true;
        }
    }
}

// Scale and centre are halved together so the bottom stays put: for a collider one unit tall,
// centre 0.5 becomes 0.25 and height 1 becomes 0.5, with the bottom at 0 both times. Working from
// the origin values keeps repeated calls from adding up, and x keeps any widened catch.
void HeroController::SquashCollider(bool squashed) {
    if (!myCollider) return;
    float k = squashed ? 0.5f : 1.0f;
    engine::Transform& t = myCollider->transform();
    engine::Vec3 scale = t.localScale(), position = t.localPosition();
    t.setLocalScale({scale.x, originScaleY * k, scale.z});
    t.setLocalPosition({position.x, originPointY * k, position.z});
}

// Returns true only when standing up started a fall; without a roll nothing changes, not even the
// wall-ride state.
bool HeroController::ResetDown(bool addFore, bool checkDown) {
    if (!isDown) return false;
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    isDown = false;
    SquashCollider(false);
    return SetFallingAfterAction(addFore, checkDown);
}

// Leaves an unfinished jump or a flight alone, since restoring the body would break the scripted
// motion. The push is given even near the ground; only the fall state and its clip depend on the
// ground test.
bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
    if (OffTrackState() || Flying() || !doneJumpHero) return false;
    SetRigibodyNormal();
    if (addFore) AddForceHero(7);
    if (!checkDown || CheckNearGround(5.5f) || isDown) return false;
    checkFalling = true;
    SetAniFalling();
    return true;
}

// Measured from the ray marker, not the hero's feet: with the marker at y = 7 and a limit of 5.5,
// ground at 2 is near and ground at 1 is not. Finding nothing at all counts as near, so a missing
// hit never starts a fall.
bool HeroController::CheckNearGround(float heightCheck) const {
    auto* physics = world().system<engine::PhysicsWorld>();
    if (!physics || !pointCheckRay) return true;
    engine::Vec3 origin = pointCheckRay->transform().position();
    std::optional<engine::RaycastHit> hit = physics->raycast(origin, {0, -1, 0});
    if (!hit) return true;
    // A bonus-road piece that has started to drop is no ground.
    if (auto* trap = hit->object().getComponentInParent<BonusRoadDown>()) return !trap->GetStatusTrap();
    return std::fabs(hit->point.y - origin.y) <= heightCheck;
}

// Probes the middle lane at x = 0 whatever lane the hero is in. It passes through obstacles to the
// terrain or a neverDestroy barrier, with at most six rays, and gives 0 if none qualifies.
float HeroController::GetGroundNear() const {
    auto* physics = world().system<engine::PhysicsWorld>();
    if (!physics || !pointCheckRay) return 0;
    static const int terrainLayer = engine::Layers::index("Vexa-Terrain");
    engine::Vec3 origin{0, pointCheckRay->transform().position().y, 0};
    for (int i = 0; i < 6; ++i) {
        std::optional<engine::RaycastHit> hit = physics->raycast(origin, {0, -1, 0});
        if (!hit) return 0;
        engine::SceneObject& o = hit->object();
        const auto* barrier = o.getComponent<BarrierInformation>();
        if ((o.layer() == terrainLayer && !barrier) || (barrier && barrier->neverDestroy)) return hit->point.y;
        // Starts just below the surface that was hit, so the next ray does not meet it again: a
        // hit at 3 continues from 2.9.
        origin = {0, hit->point.y - 0.1f, 0};
    }
    return 0;
}
