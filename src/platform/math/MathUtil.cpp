/*
 * Eases values towards a target that may move, with the caller keeping the velocity between calls.
 */
#include "platform/math/MathUtil.h"

namespace engine {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x): for x = 1 it gives 1 / 2.715 = 0.3683 against 0.3679.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the speed by pulling the working target to within maxChange of current;
    // originalTarget keeps the real one for the overshoot check.
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
        result = originalTarget;
        velocity = deltaTime > 0 ? (result - originalTarget) / deltaTime : 0.0f;
    }
    return result;
}

// Each axis is damped alone, so maxSpeed limits each axis and not the length of the velocity.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            smoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

}  // namespace engine
