#pragma once
// What a contact hook receives: the other collider, its body, and the contact
// points in world space.
#include <span>

#include "platform/math/Vec.h"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
    Vec3 point;            // world space, on the surface of the collider that receives it
    Vec3 normal;           // world space, from the other collider towards this one
    float separation = 0;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// Contact points are ordered from the shallowest to the deepest, so the last
// point is the deepest one (ties: by x, then y, then z of the point). A contact
// found by the swept test of a fast-moving collider has one point: where the
// two shapes first met during the step. Exit calls carry no points.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    Collider* thisCollider = nullptr;
    RigidBody* rigidBody = nullptr;     // the other collider's body, may be null
    Vec3 relativeVelocity;              // other body's velocity minus this one's
    std::span<const ContactPoint> contacts;

    SceneObject& object() const;        // the other collider's object
    bool hasContacts() const { return !contacts.empty(); }
    const ContactPoint& lastContact() const { return contacts.back(); }
};

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr;
    SceneObject& object() const;
};

enum class QueryTriggers { Ignore, Collide };

// Axis-aligned box in world space.
struct Bounds {
    Vec3 center;
    Vec3 extents;  // half sizes
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    bool contains(Vec3 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y && p.z >= center.z - extents.z && p.z <= center.z + extents.z;
    }
    bool intersects(const Bounds& o) const {
        Vec3 d = center - o.center;
        return std::fabs(d.x) <= extents.x + o.extents.x && std::fabs(d.y) <= extents.y + o.extents.y &&
               std::fabs(d.z) <= extents.z + o.extents.z;
    }
};

}  // namespace engine
