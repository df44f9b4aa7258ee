#pragma once
// The physics service of a World (over Bullet). Each physics step it reads the
// transforms that game code moved, simulates, writes the bodies back, and then
// calls the contact and trigger hooks of the objects involved, on the main
// thread. Contacts and triggers need a rigid body on at least one side;
// solid contacts need a dynamic one.
//
// Fast movers: a contact is found even when a collider jumps through another
// within one step (a swept test of every body's shapes against what moved
// relative to them), so a track moved by several units per step never lets a
// thin obstacle or trigger slip by. A move of a transform counts as motion
// through the step; to place a collider elsewhere without passing through what
// lies between, deactivate it, move it, and activate it again.
//
// Contact hooks run in this order after each step: enters, stays, exits. When a
// collider is deactivated, disabled or destroyed, each of its contacts ends at
// once: the other side's exit hook runs right then (inside the code that
// deactivated it) and the removed side hears nothing more.
//
// Queries (rays, overlaps) see colliders as they were placed at the last step
// (colliders enabled since then are placed where they stand).
//
// Moving frame: a scene whose static colliders all move together (a track
// scrolling past a player who stays put) calls moveFrame with the same delta.
// The simulation then runs in that frame: those colliders stand still in it and
// cost nothing per step, while bodies, rays and overlaps are mapped into it.
// Game code keeps seeing world positions everywhere.
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Contact.h"
#include "platform/scene/Layers.h"
#include "platform/scene/System.h"

namespace engine {

class Collider;
class RigidBody;
class World;

class PhysicsWorld : public System {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;

    void setGravity(Vec3 g);
    Vec3 gravity() const;

    // Collision matrix of the 32 layers; every pair collides unless turned off.
    void setLayerCollision(int layerA, int layerB, bool collide);
    bool layersCollide(int layerA, int layerB) const;

    void moveFrame(Vec3 delta);
    Vec3 frameOrigin() const;

    // Nearest hit along the ray. Colliders that contain the origin are skipped
    // (a ray from inside a body does not hit that body). An unlimited ray reaches 100 000 units.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                      uint32_t layerMask = Layers::kAll,
                                      QueryTriggers triggers = QueryTriggers::Ignore) const;
    // Every collider that touches the sphere, in creation order; `out` is cleared first.
    void overlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, uint32_t layerMask = Layers::kAll,
                       QueryTriggers triggers = QueryTriggers::Collide) const;

    // Pairs in contact (solid or trigger) after the last step.
    size_t contactCount() const;

    void fixedStep(World& world, float stepSeconds) override;
    void frame(World& world, float deltaSeconds) override;

    struct Impl;

private:
    friend class Collider;
    friend class RigidBody;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
