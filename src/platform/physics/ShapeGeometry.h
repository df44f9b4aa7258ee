#pragma once
// The sized shape of a collider in world units (its object's scale applied) and
// the exact point tests the queries need.
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"
#include "platform/physics/Contact.h"

namespace engine {

struct ShapeGeometry {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float radius = 0.5f;                 // sphere, capsule
    float halfSegment = 0.0f;            // capsule: half the distance between the cap centres
    int axis = 1;                        // capsule: 0 x, 1 y, 2 z

    // Placement of the shape's centre in world space.
    Vec3 position;
    Quat rotation;

    Vec3 toLocal(Vec3 world) const { return rotation.inverse().rotate(world - position); }
    Vec3 toWorld(Vec3 local) const { return position + rotation.rotate(local); }
    bool contains(Vec3 world) const;
    // Closest point of the solid shape to `world` (the point itself when inside).
    Vec3 closestPoint(Vec3 world) const;
    Bounds bounds() const;
    // Smallest thickness across the shape.
    float minThickness() const;
};

}  // namespace engine
