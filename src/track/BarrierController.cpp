/*
 * CallStart decides whether the obstacle stays, gives way to objectOther or hides. Only when it
 * stays does it set startNow, without which fixedUpdate does nothing; from then on each physics
 * step moves it, checks whether it has passed and settles the horn once. ResetBarrier stops this
 * until the next CallStart.
 */
#include "track/BarrierController.h"

#include <cmath>

#include "core/Modules.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "track/ContentDecision.h"
#include "track/TrackServices.h"

namespace {
constexpr float kShortObstacle = 3.0f;  // a flying hero passes over anything shorter
constexpr float kHornHeight = 7.0f, kHornAcross = 5.0f;
}  // namespace

void BarrierController::Hide() { object().setActive(false); }

void BarrierController::RegisterOperations(engine::Operations<BarrierController>& ops) {
    ops.add("CallStart", &BarrierController::CallStart);
    ops.add("ResetBarrier", &BarrierController::ResetBarrier);
}

void BarrierController::CallStart() {
    using namespace content_decision;
    // The near edge: length 10 centred at z 40 gives 35.
    float front = transform().position().z - 0.5f * lengthBarrier;
    if (IsTutorialRun() || !StateAllows(front)) return Hide();
    if (FlyingHigh() && lengthBarrier <= kShortObstacle) return Hide();
    if (DrawPercent() < percentShow) {
        if (listLights) listLights->setActive(false);
        statusPlay = false;
        startNow = true;
        return;
    }
    if (objectOther) ShowInstead(*objectOther);
    Hide();
}

void BarrierController::fixedUpdate(float) {
    if (!startNow || Modules::statusGame != StatusGame::play) return;
    float front = transform().position().z - 0.5f * lengthBarrier;
    if (front <= Modules::rangeRunObj && speedMove != 0)
        transform().translate({0, 0, speedMove * Modules::speedGame});
    // With length 10, rangeHireBack 5 and farMoreHide 0 it hides at front -15, when its far edge
    // is at -5.
    if (front <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) return Hide();
    if (!statusPlay && transform().position().z <= distancePlay) DecideHorn();
}

void BarrierController::DecideHorn() {
    // Set before the checks, so a horn that stays silent is not reconsidered on later steps.
    statusPlay = true;
    engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter);
    if (!hero) return;
    engine::Vec3 h = hero->transform().position(), me = transform().position();
    if (std::fabs(h.y - me.y) >= kHornHeight || std::fabs(h.x - me.x) >= kHornAcross) return;
    if (content_decision::DrawPercent() >= percentPlay) return;
    if (!audioHorn.empty()) engine::ServiceSlot<TrackFeedback>::get().PlayClip(audioHorn);
    if (listLights) listLights->setActive(true);
}
