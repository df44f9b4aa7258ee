/*
 * Adds a small local turn per step: 100 over 0.02 s is 2 degrees.
 */
#include "effects/RotateQuads.h"

#include "platform/math/Quat.h"
#include "platform/scene/Transform.h"

void RotateQuads::fixedUpdate(float dt) {
    transform().setLocalRotation(transform().localRotation() * engine::Quat::axisAngle({0, 0, 1}, speedRotate * dt));
}
