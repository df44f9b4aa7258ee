/*
 * Builds, combines and interpolates rotations stored as quaternions. euler multiplies three
 * axisAngle rotations and toEuler takes that product apart, so a change of order must be made in
 * both. Because q and -q mean the same rotation, slerp and angleBetween both deal with the sign of
 * the dot product.
 */
#include "platform/math/Quat.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float normalizeDegrees(float a) {
    a = std::fmod(a, 360.0f);
    // fmod keeps the sign of its argument, so -90 becomes 270 here.
    if (a < 0) a += 360.0f;
    return a;
}
}  // namespace

Quat Quat::axisAngle(Vec3 axis, float degrees) {
    Vec3 n = axis.normalized();
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(Vec3 d) {
    // z first, then x, then y: q = qy * qx * qz
    Quat qx = axisAngle({1, 0, 0}, d.x);
    Quat qy = axisAngle({0, 1, 0}, d.y);
    Quat qz = axisAngle({0, 0, 1}, d.z);
    return qy * qx * qz;
}

Vec3 Quat::toEuler() const {
    // Inverse of euler(): rotation matrix elements for q = qy*qx*qz.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the value just past 1 or -1, where asin returns NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Within about 0.26 degrees of straight up or down, yaw and roll turn about nearly the same
    // axis and can't be told apart; roll is set to 0 and yaw takes the whole turn.
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::asin(sinX);
        ey = std::atan2(-(2.0f * (x * z - w * y)), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {normalizeDegrees(ex * kRadToDeg), normalizeDegrees(ey * kRadToDeg), normalizeDegrees(ez * kRadToDeg)};
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

Quat Quat::normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-12f) return {};
    return {x / l, y / l, z / l, w / l};
}

Quat slerp(const Quat& a, const Quat& bIn, float t) {
    Quat b = bIn;
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Negating b keeps its rotation but makes the blend go the shorter way round.
    if (d < 0) {
        d = -d;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    // sin(theta) nears 0 here and would spoil the divisions below, so nearly equal rotations are
    // blended linearly and renormalized.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float angleBetween(const Quat& a, const Quat& b) {
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    d = std::min(d, 1.0f);
    // The dot product is the cosine of half the angle: 0.7071 gives 2 * 45 = 90 degrees.
    return 2.0f * std::acos(d) * kRadToDeg;
}

}  // namespace engine
