/*
 * Physics steps keep coming whether or not the model turns; startStatus alone decides if they have
 * an effect.
 */
#include "effects/RotateZModels.h"

#include "platform/math/Quat.h"
#include "platform/scene/Transform.h"

void RotateZModels::RegisterOperations(engine::Operations<RotateZModels>& ops) {
    ops.add("StartRotate", &RotateZModels::StartRotate);
    ops.add("StopRotate", &RotateZModels::StopRotate);
}

void RotateZModels::fixedUpdate(float dt) {
    if (!startStatus) return;
    transform().setLocalRotation(transform().localRotation() * engine::Quat::axisAngle({0, 0, 1}, speedRotate * dt));
}

void RotateZModels::StartRotate() { startStatus = true; }

void RotateZModels::StopRotate() {
    startStatus = false;
    // Drops the turn gathered so far, so the next StartRotate begins from the rest angle.
    transform().setEuler(originAngle);
}
