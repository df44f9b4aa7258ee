/*
 * Point tests and sizes for boxes, spheres and capsules. The point queries move the world point
 * into the shape's own frame, where the shape is centred and unrotated, and work there;
 * closestPoint then carries its result back. A capsule is treated as a sphere around the nearest
 * point of its core segment, so sphere and capsule share the same radius test.
 */
#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float component(Vec3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

Vec3 axisVector(int axis, float length) {
    return axis == 0 ? Vec3{length, 0, 0} : (axis == 1 ? Vec3{0, length, 0} : Vec3{0, 0, length});
}

// Closest point to `p` on the capsule's core segment, in local space.
Vec3 onSegment(const ShapeGeometry& g, Vec3 p) {
    // Clamping to the segment's ends makes points beyond them measure from a cap centre, which
    // gives the round caps.
    float t = std::clamp(component(p, g.axis), -g.halfSegment, g.halfSegment);
    return axisVector(g.axis, t);
}

// Half extents of the world-aligned box around a rotated one: each world axis sums the absolute
// share of the three local extents. {2, 1, 1} turned a quarter about y gives {1, 1, 2}.
Vec3 absRotated(const Quat& q, Vec3 e) {
    Vec3 ax = q.rotate({1, 0, 0}), ay = q.rotate({0, 1, 0}), az = q.rotate({0, 0, 1});
    return {std::fabs(ax.x) * e.x + std::fabs(ay.x) * e.y + std::fabs(az.x) * e.z,
            std::fabs(ax.y) * e.x + std::fabs(ay.y) * e.y + std::fabs(az.y) * e.z,
            std::fabs(ax.z) * e.x + std::fabs(ay.z) * e.y + std::fabs(az.z) * e.z};
}

}  // namespace

bool ShapeGeometry::contains(Vec3 world) const {
    Vec3 p = toLocal(world);
    switch (kind) {
        case Kind::Box:
            return std::fabs(p.x) <= halfExtents.x && std::fabs(p.y) <= halfExtents.y &&
                   std::fabs(p.z) <= halfExtents.z;
        case Kind::Sphere:
            return p.lengthSquared() <= radius * radius;
        case Kind::Capsule:
            return (p - onSegment(*this, p)).lengthSquared() <= radius * radius;
    }
    return false;
}

Vec3 ShapeGeometry::closestPoint(Vec3 world) const {
    Vec3 p = toLocal(world);
    Vec3 core;
    float r = radius;
    switch (kind) {
        case Kind::Box:
            return toWorld({std::clamp(p.x, -halfExtents.x, halfExtents.x), std::clamp(p.y, -halfExtents.y, halfExtents.y),
                            std::clamp(p.z, -halfExtents.z, halfExtents.z)});
        case Kind::Sphere:
            core = Vec3{};
            break;
        case Kind::Capsule:
            core = onSegment(*this, p);
            break;
    }
    Vec3 d = p - core;
    // Returning the input itself avoids rounding from the trip through local space. It also keeps
    // a zero-length d away from normalized().
    if (d.lengthSquared() <= r * r) return world;
    return toWorld(core + d.normalized() * r);
}

Bounds ShapeGeometry::bounds() const {
    Vec3 local;
    switch (kind) {
        case Kind::Box:
            return {position, absRotated(rotation, halfExtents)};
        case Kind::Sphere:
            return {position, {radius, radius, radius}};
        case Kind::Capsule:
            // Only the core segment is rotated, since the radius reaches equally far in every
            // direction. An upright capsule with halfSegment 1 and radius 0.5 gives {0.5, 1.5,
            // 0.5}.
            local = absRotated(rotation, axisVector(axis, halfSegment));
            return {position, local + Vec3{radius, radius, radius}};
    }
    return {position, {}};
}

float ShapeGeometry::minThickness() const {
    switch (kind) {
        case Kind::Box:
            return 2.0f * std::min({halfExtents.x, halfExtents.y, halfExtents.z});
        case Kind::Sphere:
        case Kind::Capsule:
            return 2.0f * radius;
    }
    return 0.0f;
}

}  // namespace engine
