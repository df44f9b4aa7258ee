#pragma once
// The curved-world bend: geometry drifts sideways and up or down with the
// square of its distance in front of the camera, so the track seems to curve
// away over the horizon. It is applied in camera space, after the object's
// placement, to every renderer whose `curved` flag is on.
//
// The four amounts (the game's curve controller drives all four):
//   bendX   horizontal bend: offset to the right per (distance beyond biasX)^2, in thousandths
//   bendY   vertical bend: offset upwards per (distance beyond biasY)^2, in thousandths
//   biasX   distance in front of the camera where the horizontal bend begins
//   biasY   distance in front of the camera where the vertical bend begins
// So with bendY = -1 and biasY = 10, a point 110 units ahead sinks by 10 units.
#include <algorithm>
#include <cmath>

#include "platform/math/Vec.h"

namespace engine {

struct CurvedWorld {
    bool enabled = false;
    float bendX = 0, bendY = 0;
    float biasX = 0, biasY = 0;

    // The camera-space point as drawn (the vertex shader does the same sum).
    Vec3 bend(Vec3 cameraSpace) const {
        if (!enabled) return cameraSpace;
        float dx = std::max(cameraSpace.z - biasX, 0.0f), dy = std::max(cameraSpace.z - biasY, 0.0f);
        return {cameraSpace.x + bendX * 0.001f * dx * dx, cameraSpace.y + bendY * 0.001f * dy * dy, cameraSpace.z};
    }
    // How much the bend may stretch a small shape at camera depth z (1: not at
    // all): one plus the steepest slope of the offset there.
    float stretch(float z) const {
        if (!enabled) return 1;
        float d = std::max(z - std::min(biasX, biasY), 0.0f);
        return 1 + 2 * 0.001f * std::max(std::fabs(bendX), std::fabs(bendY)) * d;
    }
};

}  // namespace engine
