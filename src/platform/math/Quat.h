#pragma once
// Unit quaternion rotations. Euler angles are degrees, applied z, then x, then y
// (roll, pitch, yaw), the convention of a y-up, left-handed world.
#include "platform/math/Vec.h"

namespace engine {

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quat&) const = default;

    static constexpr Quat identity() { return {}; }
    static Quat axisAngle(Vec3 axis, float degrees);
    static Quat euler(Vec3 degrees);
    static Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
    Vec3 toEuler() const;

    Quat operator*(const Quat& o) const;
    Vec3 rotate(Vec3 v) const;
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;
};

inline Vec3 operator*(const Quat& q, Vec3 v) { return q.rotate(v); }
Quat slerp(const Quat& a, const Quat& b, float t);
float angleBetween(const Quat& a, const Quat& b);  // degrees

}  // namespace engine
