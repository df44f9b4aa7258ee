// The hero's physics contacts: on which side each one lies, what the
// obstacle's description makes of it, and the landing, stumble, wall ride or
// crash that follows.
#include <algorithm>
#include <cmath>

#include "core/Modules.h"
#include "core/PanelShowUseItem.h"
#include "hero/HeroCameraLink.h"
#include "hero/HeroController.h"
#include "hero/HeroPickups.h"
#include "hero/HeroServices.h"
#include "hero/HeroSound.h"
#include "hero/PlaySparksSkis.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/BarrierInformation.h"
#include "track/ChangeHeightFog.h"

namespace {
// Contact thresholds, in the hero collider's local units (a unit box spans -0.5..0.5).
constexpr float kBottomStanding = -0.4f, kBottomRolling = -0.1f, kSideDeadBand = 0.05f;
// World units: how near in x an obstacle counts as standing in the hero's lane,
// and how far below an obstacle's top a contact still counts as landing on it.
constexpr float kLaneTolerance = 1.5f, kTopEdgeAllowance = 1.5f;
// How long a closing timer bar takes to end its power-up.
constexpr float kSkisEndDelay = 0.3f;

// The balloon climb is not included; it has its own flag, mesFlyBalloon. While this is true,
// contacts are noted but neither land, stop nor crash the hero, and a slowing hit does not cut the
// speed.
bool Flying() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }


// The box is activated before it is triggered and sent its message. A handle that resolves to
// nothing is skipped, and a box without an animator still gets the message.
void OpenDialog(engine::Handle dialog) {
    engine::SceneObject* box = Modules::Resolve(dialog);
    if (!box) return;
    box->setActive(true);
    if (auto* animator = box->getComponent<engine::Animator>()) animator->setTrigger("TriOpen");
    box->sendMessage("StartShowMessage");
}
}  // namespace

// Entry point of the contact handling: ClassifyContact reduces the contact to one side and
// ReactToContact acts on it. Both run only during play and the fly scene. It also keeps
// checkEnterExitCol, the id of the ground under the hero, which onCollisionExit needs to notice an
// edge.
void HeroController::onCollisionEnter(const engine::Collision& contact) {
    if (Modules::statusGame == StatusGame::stop) return;
    engine::SceneObject& other = contact.object();
    if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::flyScene) {
        // Outside play the object is still remembered, so that leaving it once play has begun is
        // recognised as leaving the ground.
        checkEnterExitCol = other.instanceId();
        return;
    }
    // Any contact ends the jump, whichever side it is on and even during a flight.
    doneJumpHero = true;
    // So that the run clip comes back when the clip now playing ends.
    if (Modules::statusGame != StatusGame::flyScene && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;
    const auto* barrier = other.getComponent<BarrierInformation>();
    typeCollider = ClassifyContact(contact, barrier);
    // Side and front hits must not replace the ground id, or running off the real ground would go
    // unnoticed.
    if (typeCollider == TypeCollider::bottom) checkEnterExitCol = other.instanceId();
    if (Flying()) return;
    ReactToContact(typeCollider, barrier);
}

// Detects that the ground ended under a running hero. On stepping from block A to block B the id
// is already B's if B was touched first, so the exit from A is ignored.
void HeroController::onCollisionExit(const engine::Collision& contact) {
    if (Modules::statusGame != StatusGame::play) return;
    if (contact.object().instanceId() != checkEnterExitCol) return;
    // During a lane change, a jump or a bounce back, the hero leaves the ground through that move
    // and not over an edge.
    if (!doneMoveLeftRight || !doneJumpHero || !doneBackHero) return;
    // Ran off the edge of the ground it stood on.
    SetRigibodyNormal();
    AddForceHero(7);
    // A rolling hero, or ground found by the 5.5 check, means no real fall: checkFalling stays as
    // it was and no fall clip starts.
    if (isDown || CheckNearGround(5.5f)) return;
    // Without this flag ReactToContact ignores the next bottom contact, and the landing would not
    // be handled.
    checkFalling = true;
    SetAniFalling();
    HeroCameraLink().ResetTimeFollow();
}

// Works in two stages: first the side from where the contact point lies on the hero's collider,
// then the barrier's own settings, which can overrule it. A contact without points counts as
// front.
TypeCollider HeroController::ClassifyContact(const engine::Collision& contact, const BarrierInformation* b) const {
    TypeCollider side = TypeCollider::front;
    const engine::SceneObject& other = contact.object();
    engine::Vec3 otherPos = other.transform().position();
    // Compared with oldPointBefore, not with the current position. With oldPointBefore.x at 0, an
    // obstacle at x 1 is in the lane and one at x 3 is not.
    bool inHeroLane = std::fabs(otherPos.x - oldPointBefore.x) < kLaneTolerance;
    if (contact.hasContacts() && contact.thisCollider) {
        engine::Vec3 world = contact.lastContact().point;
        engine::Vec3 local = contact.thisCollider->worldToLocal(world);
        // Rolling raises the limit, so more of the collider counts as its underside: a contact at
        // local y -0.2 is bottom in a roll but not when upright.
        float limit = isDown ? kBottomRolling : kBottomStanding;
        if (local.y < limit) {
            side = TypeCollider::bottom;
            // Takes the obstacle for an unrotated unit box centred on its position. At y 2 with
            // scale 4 the top is 4: a contact at world y 3 is a landing, one at y 2 lies below 2.5
            // and becomes front.
            float top = other.transform().localScale().y * 0.5f + otherPos.y;
            if (b && b->typeBarrier != TypeBarrier::neverFall && world.y < top - kTopEdgeAllowance)
                side = TypeCollider::front;  // hit below the top edge
        } else if (local.x < -kSideDeadBand || local.x > kSideDeadBand) {
            side = local.x < 0 ? TypeCollider::left : TypeCollider::right;
            // An obstacle standing in the hero's own lane was run into, even if the contact point
            // lies off centre.
            if (inHeroLane) side = TypeCollider::front;
        } else if (otherPos.z < Position().z || (b && b->typeBarrier == TypeBarrier::neverFall && inHeroLane)) {
            // The point is near the middle in x and above the underside. It still counts as ground
            // if the obstacle's position is behind the hero, or if it is a neverFall barrier in
            // the lane; otherwise it stays front.
            side = TypeCollider::bottom;
        }
    }
    if (!b) return side;
    // The order of these checks matters. slowSpeed wins over any side, alwaysFall turns any side
    // into front, and the wall flags come last, so an alwaysFall barrier marked as a left wall
    // ends up as left.
    if (b->typeBarrier == TypeBarrier::slowSpeed) return TypeCollider::slower;
    if (b->typeBarrier == TypeBarrier::alwaysFall) side = TypeCollider::front;
    if (side == TypeCollider::front || side == TypeCollider::bottom) {
        if (b->isWallLeft) side = TypeCollider::left;
        else if (b->isWallRight) side = TypeCollider::right;
    }
    return side;
}

void HeroController::ReactToContact(TypeCollider side, const BarrierInformation* barrier) {
    switch (side) {
        case TypeCollider::bottom:
            // Ground touched without a fall before it, such as the next block of the track, needs
            // no landing.
            if (!checkFalling) return;
            if (Modules::statusGame != StatusGame::flyScene) {
                HandleOnTerrain();
                // A roll in progress keeps its clip; otherwise the hero goes back to running.
                if (!isDown) SetReturnRunBasic(false);
                AutoControlLast();
            } else if (mesAniRunNow == TypeAniRun::balloonDriver) {
                // End of the balloon flight. SetFallBalloon has set checkFalling, and the clip
                // check keeps other contacts in the fly scene from being taken for this landing.
                HandleOnTerrain();
                PlayOnce(clips.aniMoveDown, TypeAniRun::balloonDown);
                // The fog of the flight goes back to the run's.
                if (ChangeHeightFog* fog = HeightFog()) {
                    fog->ResetValue();
                    fog->setEnabled(false);
                }
                // The new scene came in under the climb: clear what stands where it landed.
                if (HeroPickups* pickups = Pickups()) pickups->SweepAfterBalloon();
            }
            return;
        case TypeCollider::left:
        case TypeCollider::right: HitSide(side, barrier); return;
        case TypeCollider::front:
            // The board takes the crash in the hero's place. Without it, only an object with a
            // BarrierInformation can crash the hero; a front contact with anything else does
            // nothing.
            if (Modules::useSkis) {
                RebornSkis();
            } else if (barrier) {
                engine::logDebug("hero ran into '{}' at x {:.2f}, y {:.2f}: crash", barrier->object().name(),
                                 Position().x, Position().y);
                PlayHeroSound(Modules::audioColliderDie);
                ColliderWithBarrier(barrier->typeFalling);
            }
            return;
        case TypeCollider::slower: ColliderObjectSlowSpeed(); return;
        default: return;
    }
}

// A side hit has three outcomes: a crash if the hero is still bouncing back, a wall ride if the
// barrier supports it and the board is in use, or else a stumble with a bounce back.
void HeroController::HitSide(TypeCollider side, const BarrierInformation* barrier) {
    if (!doneBackHero) {
        // A second side hit while still bouncing back from the first.
        if (Modules::useSkis) RebornSkis();
        else ColliderWithBarrier(TypeFalling::backScene);
        return;
    }
    // During a wall ride the hero keeps touching walls, and those contacts must not count as new
    // hits.
    if (handleJumpSkisWall != 0) return;
    bool leftWall = side == TypeCollider::left;
    if (barrier && barrier->supportSkis && Modules::useSkis) {
        JumpHero();
        // 1 stands for the left wall and 2 for the right; 0 means no wall ride. The jump comes
        // first, so the wall clip is the last one requested.
        handleJumpSkisWall = leftWall ? 1 : 2;
        if (Modules::useMagnet)
            PlayOnce(leftWall ? clips.aniLeftSkisWallMagnet : clips.aniRightSkisWallMagnet,
                     leftWall ? TypeAniRun::wallLeftSkisMagnet : TypeAniRun::wallRightSkisMagnet);
        else
            PlayOnce(leftWall ? clips.aniLeftSkisWall : clips.aniRightSkisWall,
                     leftWall ? TypeAniRun::wallLeftSkis : TypeAniRun::wallRightSkis);
        PlayWallSparks(leftWall);
        doneMoveLeftRight = stopMoveLeftRight = true;
        return;
    }
    ColliderObjectSlowSpeed();
    GetCollWhenBack();
    HandleBackHero(1.0f);
}

// The ridden board throws the sparks from its edge against the wall.
void HeroController::PlayWallSparks(bool leftWall) {
    HeroPickups* pickups = Pickups();
    engine::SceneObject* board = pickups ? Modules::Resolve(pickups->skisNow) : nullptr;
    if (auto* sparks = board ? board->getComponent<PlaySparksSkis>() : nullptr) sparks->PlayParticle(leftWall);
}

// distanceEnemy is the margin that hits use up. From 2, the first hit leaves 1, slows the hero and
// schedules UpdateFarEnemy to give the point back; a second one before that reaches 0 and the hero
// is caught, unless the board is there to take it.
void HeroController::ColliderObjectSlowSpeed() {
    // Hits cost nothing outside play or while the guide is on.
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
    Modules::distanceEnemy -= 1;
    if (Modules::distanceEnemy <= 0) {
        if (!Modules::useSkis) {
            ColliderWithBarrier(TypeFalling::policeCatch);
        } else {
            CloseSkisTimer();  // the board takes the catch
            Modules::distanceEnemy = 2;
            statusHero = StatusHero::run;
        }
    } else if (!Flying()) {
        Modules::speedAddMoreUse = Modules::speedSlowCollider;
        invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    }
    PlayHeroSound(Modules::audioCollider);
}

void HeroController::CloseSkisTimer() {
    HeroPickups* pickups = Pickups();
    // With a bar showing, the board is ended through the bar, so that both disappear together.
    if (pickups && TimerShowing(TypeItems::hoverboard)) {
        pickups->RemoveProgress(TypeItems::hoverboard);
        return;
    }
    // Without its timer bar the board goes as a closing bar would end it: a moment later.
    if (!isInvoking("EndSkisAfterHit")) invoke("EndSkisAfterHit", kSkisEndDelay);
}

// Called by its name through invoke, so renaming it means changing the strings in CloseSkisTimer
// too. cancelInvoke drops it while it is pending.
void HeroController::EndSkisAfterHit() { EndPowerUp(TypeItems::hoverboard); }

// Looks only at the direct children of the bar container; without a container no timer counts as
// showing.
bool HeroController::TimerShowing(TypeItems item) {
    engine::SceneObject* bars = Modules::Resolve(Modules::containMesItems);
    if (!bars) return false;
    for (size_t i = 0; i < bars->childCount(); ++i)
        if (auto* bar = bars->child(i)->getComponent<PanelShowUseItem>(); bar && bar->codeItemNow == item) return true;
    return false;
}

void HeroController::EndPowerUp(TypeItems item) {
    if (HeroPickups* pickups = Pickups()) {
        switch (item) {
            case TypeItems::hoverboard: pickups->RemoveSkisItem(true); return;
            case TypeItems::jetpack: pickups->RemoveRocketItem(true); return;
            case TypeItems::trampoline: pickups->RemoveJumperItem(true); return;
            case TypeItems::hoverbike: pickups->RemoveCableItem(true); return;
            default: return;
        }
    }
    // A hero without its pickups component keeps the flags and clips right on its own.
    if (item == TypeItems::hoverboard) {
        Modules::useSkis = false;
        SetAniRemoveSkis();
        return;
    }
    // Reached for every item but the hoverboard, and clears all three flight flags whichever item
    // was passed.
    Modules::useJumper = Modules::useRocket = Modules::useCable = false;
    SetAniRemoveJumperRocketCable();
}

// Gives back one point, capped at 2, since RebornSkis or the board may have restored the full
// distance while the call was pending.
void HeroController::UpdateFarEnemy() { Modules::distanceEnemy = std::min(Modules::distanceEnemy + 1, 2); }

void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
    // Already crashed: a late hit (the bounce back of the crash running into
    // another obstacle) must not restart the crash and its revive offer.
    if (Modules::statusGame == StatusGame::stop || Modules::statusGame == StatusGame::over) return;
    // On the bonus road a crash only brings the hero down from it: no crash clip, and the game is
    // not over.
    if (Modules::useBonus) {
        if (HeroPickups* pickups = Pickups()) pickups->SetDownBonusRoad(1);
        return;
    }
    mesStartJump = false;
    doneJumpHero = true;
    SetBackObjectFollow();
    HandleBackHero(1.0f);
    // Drops every pending call, such as UpdateFarEnemy. It has to come before the invoke at the
    // end, or it would cancel the revive offer as well.
    cancelInvoke();
    struct Crash {
        StatusHero pose;
        const ClipName* clip;
        TypeAniRun kind;
        float offerDelay;
    };
    // Indexed by the value of typeDie, so the rows must stay in the order of TypeFalling. The last
    // number is the wait before the offer, which rises from 1 to 3 s.
    const Crash crashes[] = {
        {StatusHero::fallA, &clips.aniDieFront, TypeAniRun::dieFront, 1.0f},
        {StatusHero::fallA, &clips.aniDieBack, TypeAniRun::dieBack, 1.0f},
        {StatusHero::fallB, &clips.aniDieBackScene, TypeAniRun::dieBackScene, 2.0f},
        {StatusHero::fallC, &clips.aniDieCatch, TypeAniRun::dieCatch, 3.0f},
    };
    const Crash& crash = crashes[static_cast<size_t>(typeDie)];
    statusHero = crash.pose;
    PlayOnce(*crash.clip, crash.kind);
    // Has to follow SetBackObjectFollow, which can reset the follow time and would undo this
    // value.
    if (typeDie == TypeFalling::backScene) HeroCameraLink().SetTimeFollow(0.01f);
    if (typeDie == TypeFalling::policeCatch) Modules::distanceEnemy = 0;
    if (engine::SceneObject* challenge = Modules::Resolve(Modules::panelChallenge)) challenge->setActive(false);
    // From here on, the check at the top turns away further crashes, and ShowBoxSaveMe finds the
    // state it needs.
    Modules::statusGame = StatusGame::over;
    invoke("ShowBoxSaveMe", crash.offerDelay);
}

// The board breaks instead of the hero: obstacles are cleared so that the same one can't be hit
// again, the board is closed, and distanceEnemy returns to its full 2.
void HeroController::RebornSkis() {
    engine::SceneObject* shards = Modules::Resolve(Modules::parSkisCollider);
    if (auto* burst = shards ? shards->getComponent<engine::ParticleEmitter>() : nullptr) burst->play();
    PlayHeroSound(Modules::audioParColSkis);
    Modules::DestroyObstacles();
    CloseSkisTimer();
    Modules::distanceEnemy = 2;
    statusHero = StatusHero::run;
}

void HeroController::ShowBoxSaveMe() {
    if (Modules::statusGame == StatusGame::stop) return;
    // In an online race there is no revive offer; the room is cancelled instead. The HeroRace
    // service must be installed by then, as it is fetched without a check.
    if (Modules::startViewOnline) {
        engine::ServiceSlot<HeroRace>::get().CancelRoom();
        return;
    }
    // The call comes seconds after the crash, so the dialog opens only if the game is still over.
    if (Modules::statusGame == StatusGame::over) OpenDialog(Modules::mesSaveMeBox);
}

void HeroController::ShowPanelCrack() {
    engine::SceneObject* panel = Modules::Resolve(Modules::panelCrackGlass);
    // A panel already showing is left alone, so repeated calls don't replay the sound.
    if (!panel || panel->activeSelf()) return;
    panel->setActive(true);
    PlayHeroSound(Modules::audioBrokenGlass);
    HeroCameraLink().ResetTimeFollow();
}

void HeroController::SetBackObjectFollow() {
    if (HeroPickups* pickups = Pickups()) {
        pickups->SetBackObjectFollow();  // it also drops a gate's camera target
        return;
    }
    // Without the pickups component, the camera is reset directly and set on the main character.
    HeroCameraLink camera;
    camera.ResetTimeFollow();
    camera.Follow(Modules::mainCharacter);
}

// With the status at stop, new contacts are ignored and ColliderWithBarrier returns at once.
// cancelInvoke also removes a revive offer that is still waiting.
void HeroController::SetStopGame() {
    SetRigibodyNormal();
    CallAniNew(clips.aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, 1.0f);
    statusHero = StatusHero::fallB;
    Modules::statusGame = StatusGame::stop;
    cancelInvoke();
}
