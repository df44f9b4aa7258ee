/*
 * Moves parentTran through timed phases: a touch starts the dip, update then runs the rise, and a
 * delayed StartTrap call begins the final drop. The startRun flags tell update which phase to
 * advance; during the wait none of them is set. statusRun stays true throughout and afterwards, so
 * the piece reacts once until onEnable resets it.
 */
#include "track/BonusRoadDown.h"

#include "platform/core/Random.h"
#include "platform/physics/Contact.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "track/ContentDecision.h"

void BonusRoadDown::RegisterOperations(engine::Operations<BonusRoadDown>& ops) {
    ops.add("StartTrap", &BonusRoadDown::StartTrap);
}

void BonusRoadDown::onAttach() { enableUpdate(); }

void BonusRoadDown::onStart() {
    // Taken once, before any fall. Until then hasOrigin_ is false and onEnable leaves the position
    // alone.
    if (parentTran && !hasOrigin_) origin_ = parentTran->transform().localPosition();
    hasOrigin_ = parentTran != nullptr;
}

void BonusRoadDown::onEnable() {
    statusRun = false;
    // A call still pending from the last use would drop the restored piece.
    cancelInvoke("StartTrap");
    startRunStart = startRunEnd = startRunTrap = false;
    runStart = runEnd = runTrap = 0;
    // A reused segment must not keep a hole where a piece fell last time.
    if (parentTran && hasOrigin_) parentTran->transform().setLocalPosition(origin_);
}

void BonusRoadDown::onCollisionEnter(const engine::Collision& contact) { OnTouched(contact.object()); }

void BonusRoadDown::OnTouched(const engine::SceneObject& other) {
    if (statusRun) return;
    // A failed draw leaves statusRun false, so the next contact draws again.
    if (content_decision::DrawPercent() >= percentPlay) return;
    if (other.layer() != engine::Layers::index("Vexa-Hero")) return;
    runStart = 0;
    statusRun = true;
    startRunStart = true;
}

void BonusRoadDown::StartTrap() {
    runTrap = 0;
    startRunTrap = true;
}

void BonusRoadDown::MoveDown(float amount) {
    if (parentTran) parentTran->transform().translate({0, -amount, 0});
}

void BonusRoadDown::update(float dt) {
    if (startRunStart) {
        if (runStart < timeDownStart) {
            // By default the dip is 16 * 0.2 = 3.2 and the rise 8 * 0.4 = 3.2, which brings the
            // piece back about level, give or take a frame's step.
            MoveDown(speedDownStart * dt);
            runStart += dt;
        } else {
            startRunStart = false;
            runEnd = 0;
            startRunEnd = true;
        }
    } else if (startRunEnd) {
        if (runEnd < timeDownEnd) {
            MoveDown(-speedDownEnd * dt);
            runEnd += dt;
        } else {
            startRunEnd = false;
            invoke("StartTrap", engine::Random::global().range(timeFall.x, timeFall.y));
        }
    } else if (startRunTrap) {
        if (runTrap < timeDownTrap) {
            MoveDown(speedDownTrap * dt);
            runTrap += dt;
        } else {
            // The piece stays down until the next onEnable.
            startRunTrap = false;
        }
    }
}
