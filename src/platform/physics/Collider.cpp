/*
 * Links a collider to the physics world through a slot number. onEnable() obtains the slot,
 * onDisable() takes the collider out but keeps the number, and onDetach() releases it. Setters
 * report changes only while the collider is active, and geometry() works out the scaled world
 * shape from the current transform on each call.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace engine {

PhysicsWorld* findPhysics(World& world, std::string_view who) {
    PhysicsWorld* physics = world.system<PhysicsWorld>();
    // Shared by all worlds and callers, so the warning appears once per run, naming whoever asked
    // first.
    static bool warned = false;
    if (!physics && !warned) {
        warned = true;
        logWarn("{}: this World has no PhysicsWorld service, so colliders and bodies do nothing; add one with "
                "world.addSystem<engine::PhysicsWorld>()",
                who);
    }
    return physics;
}

void Collider::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    shapeChanged();
}

void Collider::setCenter(Vec3 c) {
    center_ = c;
    shapeChanged();
}

void Collider::shapeChanged() {
    if (physics_ && slot_ >= 0 && isActiveAndEnabled()) physics_->impl_->markShapeChanged(slot_);
}

RigidBody* Collider::attachedRigidBody() const {
    if (physics_ && slot_ >= 0 && isActiveAndEnabled()) return physics_->impl_->bodyOf(slot_);
    return nullptr;
}

ShapeGeometry Collider::geometry() const {
    ShapeGeometry g = localShape();
    const Transform& t = transform();
    Vec3 s = t.lossyScale();
    // A mirrored object has negative scale, but sizes must stay positive.
    s = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    switch (g.kind) {
        case ShapeGeometry::Kind::Box:
            g.halfExtents = scaled(g.halfExtents, s);
            break;
        case ShapeGeometry::Kind::Sphere:
            g.radius *= std::max({s.x, s.y, s.z});
            break;
        case ShapeGeometry::Kind::Capsule: {
            float along = g.axis == 0 ? s.x : (g.axis == 1 ? s.y : s.z);
            float across = g.axis == 0 ? std::max(s.y, s.z) : (g.axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
            // The full half height is scaled before the caps are taken off again. Radius 0.5 and
            // half segment 0.5 under scale (2, 3, 1) along y give half height 3, radius 1 and half
            // segment 2. When the radius outgrows the half height, the segment becomes 0 and a
            // sphere remains.
            float halfHeight = (g.halfSegment + g.radius) * along;
            g.radius *= across;
            g.halfSegment = std::max(0.0f, halfHeight - g.radius);
            break;
        }
    }
    g.position = t.transformPoint(center_);
    g.rotation = t.rotation();
    return g;
}

Vec3 Collider::worldToLocal(Vec3 world) const { return transform().inverseTransformPoint(world); }

void Collider::onEnable() {
    physics_ = findPhysics(world(), typeName());
    if (physics_) slot_ = physics_->impl_->addCollider(*this);
}

void Collider::onDisable() {
    if (physics_ && slot_ >= 0) physics_->impl_->removeCollider(slot_);
}

void Collider::onDetach() {
    if (physics_ && slot_ >= 0) physics_->impl_->releaseCollider(slot_);
    slot_ = -1;
}

}  // namespace engine
