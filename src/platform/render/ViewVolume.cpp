/*
 * Turns a camera's settings into clip limits and half extents, then tests view-space spheres
 * against them, widening the sides with depth for perspective only.
 */
#include "platform/render/ViewVolume.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Camera.h"

namespace engine {

ViewVolume ViewVolume::of(const Camera& c, float aspect) {
    ViewVolume v;
    aspect = aspect > 0 ? aspect : 1.0f;
    v.orthographic = c.orthographic;
    v.nearClip = std::max(c.nearClip, 0.001f);
    v.farClip = std::max(c.farClip, v.nearClip * 2);
    if (c.orthographic) {
        v.halfHeight = std::max(c.orthographicSize, 0.001f);
    } else {
        // Degrees become half the angle in radians: 60 gives tan(30 degrees), about 0.577. The
        // clamp keeps the tangent positive and finite.
        v.halfHeight = std::tan(std::clamp(c.fieldOfView, 1.0f, 179.0f) * std::numbers::pi_v<float> / 360.0f);
    }
    v.halfWidth = v.halfHeight * aspect;
    return v;
}

bool ViewVolume::mayContain(Vec3 p, float r) const {
    if (p.z + r < nearClip || p.z - r > farClip) return false;
    if (orthographic) return std::fabs(p.x) - r <= halfWidth && std::fabs(p.y) - r <= halfHeight;
    // Distance outside each side plane through the eye, e.g. |x| - z tan = r sqrt(1 + tan^2).
    return std::fabs(p.x) - p.z * halfWidth <= r * std::sqrt(1 + halfWidth * halfWidth) &&
           std::fabs(p.y) - p.z * halfHeight <= r * std::sqrt(1 + halfHeight * halfHeight);
}

}  // namespace engine
