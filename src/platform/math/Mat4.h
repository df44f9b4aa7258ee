#pragma once
// Column-major 4x4 matrix, as OpenGL expects it.
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"

namespace engine {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 trs(Vec3 t, const Quat& r, Vec3 s);
    static Mat4 translation(Vec3 t);
    static Mat4 perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Mat4 orthographic(float left, float right, float bottom, float top, float zNear, float zFar);
    // View matrix of a camera at `eye` with rotation `r` looking down its +z.
    static Mat4 view(Vec3 eye, const Quat& r);

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformVector(Vec3 v) const;
    Vec4 transform(Vec4 v) const;
    Mat4 inverseAffine() const;
    Mat4 inverse() const;
    Vec3 translationPart() const { return {m[12], m[13], m[14]}; }
};

}  // namespace engine
