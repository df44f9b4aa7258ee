/*
 * Component side of a rigid body: it stores the settings and forwards changes to the Bullet body
 * while it holds a slot in the physics service. onEnable obtains that slot and onDisable gives it
 * back. Without a slot, getters and setters work on the stored fields alone, so a body can be
 * configured before it is simulated.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/scene/World.h"

namespace engine {

// Null means not simulated. The pointer is looked up on each call rather than kept, since the
// table owns the Bullet body.
btRigidBody* RigidBody::simulated() const {
    if (!physics_ || slot_ < 0) return nullptr;
    return physics_->impl_->bodies[static_cast<size_t>(slot_)].rb.get();
}

// Copies settings only. Service and slot are not taken over, as two components must not share one
// table entry.
RigidBody::RigidBody(const RigidBody& o)
    : ComponentOf<RigidBody>(o),
      kinematic_(o.kinematic_),
      gravity_(o.gravity_),
      interpolate_(o.interpolate_),
      mass_(o.mass_),
      constraints_(o.constraints_) {}

void RigidBody::setKinematic(bool on) {
    if (kinematic_ == on) return;
    kinematic_ = on;
    if (physics_ && slot_ >= 0) physics_->impl_->applyBodySettings(slot_);
}

void RigidBody::setUseGravity(bool on) {
    if (gravity_ == on) return;
    gravity_ = on;
    if (physics_ && slot_ >= 0) physics_->impl_->applyBodySettings(slot_);
}

void RigidBody::setMass(float kg) {
    // Zero, negative and NaN masses become a tiny positive one, because Bullet treats zero mass as
    // a static body.
    mass_ = kg > 0 ? kg : 1e-4f;
    if (physics_ && slot_ >= 0) physics_->impl_->applyBodySettings(slot_);
}

void RigidBody::setConstraints(uint32_t flags) {
    constraints_ = flags;
    if (physics_ && slot_ >= 0) physics_->impl_->applyBodySettings(slot_);
}

// If the frame moves at -5 along z, a kinematic body standing still in it reports -5.
Vec3 RigidBody::velocity() const {
    if (btRigidBody* rb = simulated())
        // A kinematic body's simulated velocity is relative to the moving frame.
        return fromBt(kinematic_ ? rb->getLinearVelocity() + physics_->impl_->frameVelocity : rb->getLinearVelocity());
    return velocity_;
}

void RigidBody::setVelocity(Vec3 v) {
    velocity_ = v;
    if (btRigidBody* rb = simulated()) {
        rb->setLinearVelocity(toBt(v));
        // Bullet does not move a sleeping body, so a new velocity would have no effect without
        // waking it.
        wakeUp();
    }
}

Vec3 RigidBody::angularVelocity() const {
    if (btRigidBody* rb = simulated())
        return fromBt(rb->getAngularVelocity());
    return angularVelocity_;
}

void RigidBody::setAngularVelocity(Vec3 w) {
    angularVelocity_ = w;
    if (btRigidBody* rb = simulated()) {
        rb->setAngularVelocity(toBt(w));
        wakeUp();
    }
}

void RigidBody::sleep() {
    sleeping_ = true;
    if (btRigidBody* rb = simulated()) {
        // Velocities are cleared first so that the body does not resume its old motion when woken.
        rb->setLinearVelocity({0, 0, 0});
        rb->setAngularVelocity({0, 0, 0});
        rb->forceActivationState(ISLAND_SLEEPING);
    }
}

void RigidBody::wakeUp() {
    sleeping_ = false;
    if (btRigidBody* rb = simulated()) {
        rb->forceActivationState(ACTIVE_TAG);
        // Restarts the idle timer; otherwise time already spent at rest could send the body
        // straight back to sleep.
        rb->setDeactivationTime(0);
    }
}

bool RigidBody::isSleeping() const {
    if (btRigidBody* rb = simulated())
        return !rb->isActive();
    return sleeping_;
}

void RigidBody::onEnable() {
    physics_ = findPhysics(world(), typeName());
    if (physics_) slot_ = physics_->impl_->addBody(*this);
}

void RigidBody::onDisable() {
    if (physics_ && slot_ >= 0) physics_->impl_->removeBody(slot_);
    // From here on simulated() returns null, so later calls no longer reach the freed slot.
    slot_ = -1;
}

}  // namespace engine
