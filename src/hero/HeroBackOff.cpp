// The bounce back to the lane the hero came from after a side hit, and the
// tutorial steps that the moves advance.
#include <array>

#include "core/GuidePrompt.h"
#include "core/Modules.h"
#include "hero/HeroController.h"
#include "platform/core/ServiceSlot.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

// Takes a snapshot of the barriers within 15 units, which is all that StepBack tests against.
// Handles are stored because a barrier may be gone by the time it is tested; without physics the
// list stays empty.
void HeroController::GetCollWhenBack() {
    listCollCheck.clear();
    auto* physics = world().system<engine::PhysicsWorld>();
    if (!physics) return;
    static const uint32_t barrierMask = engine::Layers::mask({"Vexa-Barrier"});
    std::vector<engine::Collider*> near;
    physics->overlapSphere(Position(), 15.0f, near, barrierMask);
    for (engine::Collider* c : near) listCollCheck.push_back(c->object().handle());
}

void HeroController::BackHero(float timeMore) {
    RemoveForceHero(true);
    numberLaneNew = numberLaneOld;
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    // The sign of the way back along x: from x 3 to an old x of 0 it is -1. StepBack uses it to
    // tell when the hero has arrived.
    sightCheckBack = oldPointBefore.x < Position().x ? -1 : 1;
    doneBackHero = false;
    if (engine::RigidBody* body = Body()) {
        body->setKinematic(false);
        // Without gravity the body does not fall while StepBack slides it sideways.
        body->setUseGravity(false);
        body->setInterpolate(true);
    }
    mesStartMove = false;
    mesStartBack = true;
}

void HeroController::HandleBackHero(float timeMore) {
    // A second hit during a bounce is ignored, so the speed and direction set by the first one
    // stand.
    if (!doneBackHero) return;
    BackHero(timeMore);
    doneMoveLeftRight = stopMoveLeftRight = true;
}

void HeroController::StepBack(float dt) {
    if (!mesStartBack) return;
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartBack = false;
        return;
    }
    // Bouncing back into another obstacle is a crash (or costs the hoverboard).
    for (engine::Handle h : listCollCheck) {
        engine::SceneObject* o = world().resolve(h);
        auto* collider = o && o->activeInHierarchy() ? o->getComponent<engine::Collider>() : nullptr;
        // The test is on the hero's position as a single point, not on its whole body, and the
        // first barrier that contains it ends the search.
        if (!collider || !collider->bounds().contains(Position())) continue;
        if (!Modules::useSkis) {
            ColliderWithBarrier(TypeFalling::backScene);
            mesStartBack = false;
        } else {
            RebornSkis();
        }
        break;
    }
    engine::Vec3 p = Position();
    // Height is kept and z is drawn to 0. At speed 30 and 0.02 s the hero moves 0.6, so x goes
    // from 3 to 2.4 when z is 0 already; (0 - 2.4) * -1 is still positive, and the bounce ends
    // once it reaches 0.
    engine::Vec3 target{oldPointBefore.x, p.y, 0};
    p = engine::moveTowards(p, target, speedBack * dt);
    SetPosition(p);
    if ((target.x - p.x) * static_cast<float>(sightCheckBack) <= 0) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    RemoveSpeedSlow();
    handleJumpSkisWall = 0;
    mesStartBack = false;
    doneBackHero = true;
    // The flags above are reset in every case so that a new bounce can start, but in these modes
    // the hero's position and body are left alone.
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect ||
        Modules::useJumper || Modules::useRocket || Modules::useCable)
        return;
    SetPosition({oldPointBefore.x, Position().y, 0});
    SetRigibodyNormal();
    if (Playing() && typeAniRun == TypeAniRun::runNormal) PlayLookBack();
    AddForceHero(7);
}

// Advances only when `move` is the current step, so moves out of turn change nothing. Move 1 at
// step 1 shows "playSwipeUp" with the arrow at 270 degrees and sets step 2. `move` indexes the
// table and must be 0 to 3; after move 3 the step is 4, which no valid move matches.
void HeroController::GuideStep(int move) {
    struct Step {
        const char* text;
        float arrowZ;  // below 0: the arrow is hidden
    };
    // The step a move leads to, indexed by the move (= the step it belongs to).
    static constexpr std::array<Step, 4> kSteps{
        {{"playSwipeRight", 180}, {"playSwipeUp", 270}, {"playSwipeDown", 90}, {"playUseHoverboard", -1}}};
    if (Modules::gameGuide != "YES" || Modules::stepGuide != move) return;
    const Step& next = kSteps[static_cast<size_t>(move)];
    // Set before the panel is looked up, so progress counts even when there is no panel to show
    // it.
    Modules::stepGuide = move + 1;
    engine::SceneObject* panel = Modules::Resolve(Modules::panelGameGuide);
    if (!panel) return;
    engine::ServiceSlot<GuidePrompt>::get().ShowGuideText(next.text);
    if (engine::SceneObject* arrow = panel->findChild("ArrowGuide")) {
        if (next.arrowZ < 0) arrow->setActive(false);
        else arrow->transform().setLocalEuler({0, 0, next.arrowZ});
    }
}
