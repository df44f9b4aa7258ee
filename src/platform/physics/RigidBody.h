#pragma once
// A simulated body. Its colliders are the enabled colliders on its object and
// on descendants that have no body of their own. A dynamic body is moved by
// the simulation (a move of its transform by game code is applied as a
// teleport on top of it); a kinematic body follows its transform and pushes
// dynamic bodies. Velocities are in units (and radians) per second.
#include <cstdint>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

class btRigidBody;

namespace engine {

class PhysicsWorld;

class RigidBody : public ComponentOf<RigidBody> {
public:
    enum Constraint : uint32_t {
        FreezePositionX = 1, FreezePositionY = 2, FreezePositionZ = 4,
        FreezeRotationX = 8, FreezeRotationY = 16, FreezeRotationZ = 32,
        FreezeRotation = 8 | 16 | 32,
    };

    RigidBody() = default;
    RigidBody(const RigidBody& o);
    std::string_view typeName() const override { return "RigidBody"; }

    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);
    bool useGravity() const { return gravity_; }
    void setUseGravity(bool on);
    float mass() const { return mass_; }
    void setMass(float kg);
    uint32_t constraints() const { return constraints_; }
    void setConstraints(uint32_t flags);
    // Shows the pose between the last two physics steps in frames between steps.
    bool interpolate() const { return interpolate_; }
    void setInterpolate(bool on) { interpolate_ = on; }

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 radiansPerSecond);
    // Instant change of velocity, whatever the mass; wakes the body.
    void addVelocityChange(Vec3 dv) { setVelocity(velocity() + dv); }

    // A sleeping body is not simulated (it keeps its contacts) until woken by
    // wakeUp, a velocity change, a move of its transform, or a move or removal
    // of something it touches.
    void sleep();
    void wakeUp();
    bool isSleeping() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    btRigidBody* simulated() const;  // null while not in a physics world
    bool kinematic_ = false;
    bool gravity_ = true;
    bool interpolate_ = false;
    float mass_ = 1.0f;
    uint32_t constraints_ = 0;
    Vec3 velocity_{};          // kept while not in a physics world
    Vec3 angularVelocity_{};
    bool sleeping_ = false;
    PhysicsWorld* physics_ = nullptr;
    int slot_ = -1;
};

}  // namespace engine
