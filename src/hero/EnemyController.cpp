/*
 * Makes a chaser repeat the hero's recorded path and states. Unpaused physics steps queue the
 * hero's position and state, and the oldest entry becomes the target that update eases x and y
 * towards. During a run z belongs to a separate glide between a near and a far place, started by
 * changes of Modules::distanceEnemy. ReStart must come before recording, since it empties both
 * queues and measures the offset that turns hero positions into chaser positions.
 */
#include "hero/EnemyController.h"

#include "core/Modules.h"
#include "hero/ChasedHero.h"
#include "platform/anim/Animation.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

void EnemyController::RegisterOperations(engine::Operations<EnemyController>& ops) {
    ops.add("ReStart", &EnemyController::ReStart);
    ops.add("ShowMesh", &EnemyController::ShowMesh);
    ops.add("HideMesh", &EnemyController::HideMesh);
}

void EnemyController::onAttach() {
    enableFixedUpdate();
    enableUpdate();
    if (!aniEnemy) aniEnemy = object().getComponentInChildren<engine::Animation>(true);
    stepHero.reserve(static_cast<size_t>(timeDelayFollow) + 1);
    aniHero.reserve(static_cast<size_t>(timeDelayFollow) + 1);
}

void EnemyController::onCloned(const engine::CloneMap& map) { map.remap(aniEnemy); }

void EnemyController::PlayIdleStart() { CallAniNew(aniIdleStart, StatusHero::idle, true, 1.0f, 0, kNoCap); }

const ChasedHero* EnemyController::Hero(engine::SceneObject** heroObject) const {
    engine::SceneObject* o = world().resolve(myHero);
    if (heroObject) *heroObject = o;
    return o ? o->getComponent<const ChasedHero>() : nullptr;
}

bool EnemyController::Paused() const {
    StatusGame s = Modules::statusGame;
    return world().time().timeScale() == 0 || s == StatusGame::menu || s == StatusGame::start || s == StatusGame::pause;
}

// A missing clip leaves mesRunAniNow as it was. The cap applies to the finished sum: 0.75 * 1 +
// 0.5 gives 1.25, which a maxSpeed of 1 cuts to 1.
void EnemyController::CallAniNew(const std::string& clip, StatusHero typeAni, bool loopAni, float speedMore,
                                 float speedAdd, float maxSpeed) {
    if (!aniEnemy || !aniEnemy->hasClip(clip)) return;
    mesRunAniNow = typeAni;
    float speed = numEditSpeed * speedMore + speedAdd;
    if (maxSpeed != kNoCap && maxSpeed < speed) speed = maxSpeed;
    aniEnemy->setSpeed(clip, speed);
    aniEnemy->setWrap(clip, loopAni ? engine::WrapMode::Loop : engine::WrapMode::Once);
    aniEnemy->play(clip);
}

float EnemyController::CallAniMenu(const std::string& clip, float speedAni) {
    if (!aniEnemy || !aniEnemy->hasClip(clip) || speedAni <= 0) return 0;
    aniEnemy->setSpeed(clip, speedAni);
    aniEnemy->play(clip);
    return aniEnemy->clipLength(clip) / speedAni;
}

void EnemyController::ReStart(bool firstStart) {
    overGame = false;
    mesMoveNearFar = false;
    stepHero.clear();
    aniHero.clear();
    // Placing comes first because detalPoint is measured from the new position. With the hero at x
    // 5 and pointX 0 the offset is 5, so a recorded x of 5 maps to 0.
    SetNearFarPoint(true);
    myHero = Modules::mainCharacter;
    if (engine::SceneObject* hero = world().resolve(myHero))
        detalPoint = hero->transform().position() - transform().position();
    // Before a run it waits in its idle pose, also after the end pose of the last run.
    if (firstStart)
        PlayIdleStart();
    else
        CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

// Jumps to the near or far place without a glide. pointNewEnemy moves along, or update would ease
// back to an old target; oldDistanceEnemy is set so that a distance of 1 or 2 does not start a
// glide too.
void EnemyController::SetNearFarPoint(bool newPointX) {
    engine::Vec3 at = transform().position();
    if (newPointX) at.x = pointX;
    if (engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter)) at.y = hero->transform().position().y;
    bool near = Modules::distanceEnemy < 2;
    at.z = near ? pointZNear : pointZFar;
    transform().setPosition(at);
    pointNewEnemy = at;
    oldDistanceEnemy = near ? 1 : 2;
    if (near)
        ShowMesh();
    else
        HideMesh();
}

void EnemyController::Record() {
    engine::SceneObject* heroObject = nullptr;
    const ChasedHero* hero = Hero(&heroObject);
    if (!heroObject) return;
    stepHero.push_back(heroObject->transform().position());
    aniHero.push_back(hero ? hero->GetStatusHero() : StatusHero::run);
    // With a delay of 10, the tenth sample yields the first target, recorded nine steps earlier.
    // The erase then leaves nine entries, so later steps add one and use one.
    if (stepHero.size() < static_cast<size_t>(timeDelayFollow)) return;
    engine::Vec3 target = stepHero.front() - detalPoint;
    // After the run x comes from the place held before the crash, while y still follows the queue.
    if (Modules::statusGame == StatusGame::over && hero) target.x = hero->GetOldPointBefore().x - detalPoint.x;
    pointNewEnemy = {target.x, target.y, transform().position().z};
    mesRunAniNow = aniHero.front();
    stepHero.erase(stepHero.begin());
    aniHero.erase(aniHero.begin());
}

void EnemyController::fixedUpdate(float) {
    if (Paused()) return;
    Record();
}

// Reads the hero's live state, not the delayed one. overGame keeps the clip from restarting every
// frame; until a matching fall shows up the check repeats.
void EnemyController::PlayEndPose() {
    if (overGame || (Modules::statusGame != StatusGame::over && Modules::statusGame != StatusGame::stop)) return;
    const ChasedHero* hero = Hero();
    if (!hero) return;
    StatusHero s = hero->GetStatusHero();
    if (s == StatusHero::fallC) {
        CallAniNew(aniAttack, s, false, 1.0f, 0, kNoCap);
        overGame = true;
    } else if (s == StatusHero::fallB || s == StatusHero::fallA) {
        CallAniNew(aniStan, s, false, 1.0f, 0, kNoCap);
        overGame = true;
    }
}

void EnemyController::FollowRunStart() {
    StatusGame before = seenStatus_, now = Modules::statusGame;
    seenStatus_ = now;
    if (now == before) return;
    if (now == StatusGame::start) ReStart(true);
    // Going from pause to play is a resume and must not restart, or the recorded path would be
    // lost.
    bool fromOutsideARun = before == StatusGame::menu || before == StatusGame::start || before == StatusGame::over;
    if (now == StatusGame::play && fromOutsideARun) ReStart(false);
}

void EnemyController::update(float dt) {
    // Runs before the pause test because start counts as paused, yet entering it has to trigger a
    // restart.
    FollowRunStart();
    if (Paused()) return;
    PlayEndPose();
    if (Modules::distanceEnemy != oldDistanceEnemy && Modules::distanceEnemy != 0) {
        oldDistanceEnemy = Modules::distanceEnemy;
        MoveNearFarFollow();
    }
    RunMoveNearFarFollow(dt);
    engine::Vec3 at = transform().position();
    // The clamp prevents overshoot on long frames: 0.02 s gives a factor of 0.4, and from 0.05 s
    // on the chaser lands on the target.
    float k = engine::clamp01(kFollowSharpness * dt);
    transform().setPosition({engine::lerp(at.x, pointNewEnemy.x, k), engine::lerp(at.y, pointNewEnemy.y, k), at.z});
    if (mesRunAniNow != mesRunAniOld && Modules::statusGame == StatusGame::play) {
        PlayAnimation();
        mesRunAniOld = mesRunAniNow;
    }
    ReturnRunBasic();
}

void EnemyController::PlayAnimation() {
    switch (mesRunAniNow) {
        case StatusHero::fall: CallAniNew(aniFall, StatusHero::fall, false, 1.0f, 0, kNoCap); break;
        case StatusHero::jump: CallAniNew(aniJump, StatusHero::jump, false, 1.0f, 0, kNoCap); break;
        case StatusHero::run:
            CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
            break;
        default: break;
    }
}

void EnemyController::ReturnRunBasic() {
    if (Modules::statusGame == StatusGame::over || !aniEnemy) return;
    // Replays the current state's clip once it has run out, except a fall, which stays ended.
    if (!aniEnemy->isPlaying() && mesRunAniNow != StatusHero::fall) PlayAnimation();
}

void EnemyController::MoveNearFarFollow() {
    speedMove = static_cast<float>(speedMoveNearFar) * Modules::speedGame;
    if (oldDistanceEnemy == 2) {
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoFar);
        pointFinalMove = pointZFar;
        sightCheckMove = -1;
    } else {
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoNear);
        pointFinalMove = pointZNear;
        sightCheckMove = 1;
        ShowMesh();
    }
    mesMoveNearFar = true;
}

void EnemyController::RunMoveNearFarFollow(float dt) {
    if (!mesMoveNearFar) return;
    engine::Vec3 at = transform().position();
    at.z = engine::moveTowards(at.z, pointFinalMove, speedMove * dt);
    transform().setPosition(at);
    // The sign makes the remaining distance positive either way: at -5 heading for -9, -4 * -1 = 4
    // means carry on, and 0 means arrived. Hiding waits for arrival so that the chaser is seen
    // dropping back.
    if ((pointFinalMove - at.z) * static_cast<float>(sightCheckMove) > 0) return;
    mesMoveNearFar = false;
    if (sightCheckMove < 0) HideMesh();
}

// Switches the children, not this object, which has to keep recording and moving while hidden.
void EnemyController::ShowMesh() {
    if (Modules::useBonus) return;
    for (size_t i = 0; i < object().childCount(); ++i) object().child(i)->setActive(true);
}

void EnemyController::HideMesh() {
    for (size_t i = 0; i < object().childCount(); ++i) object().child(i)->setActive(false);
}
