/*
 * Fronts the Bullet world kept in Impl: it drives the fixed step, holds layer and gravity
 * settings, and answers ray and sphere queries. A step is a fixed pipeline of Impl calls, from
 * reading transforms to running hooks. Queries first place pending colliders, then let Bullet find
 * candidates in frame space, and finally apply the layer and trigger rules here. World positions
 * are mapped into the moving frame on the way in, and results go back to callers in world space.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

constexpr float kLongestRay = 100000.0f;

// Shared filter of both queries. A slot must be live and attached to the Bullet world, its
// object's layer bit must be set in the mask, and a trigger passes only when the caller asked for
// Collide.
bool passes(const PhysicsWorld::Impl& impl, int slot, uint32_t mask, QueryTriggers triggers) {
    const ColliderEntry& e = impl.colliders[static_cast<size_t>(slot)];
    if (!e.live() || !e.attached) return false;
    if (!(mask & Layers::bit(e.collider->object().layer()))) return false;
    return triggers == QueryTriggers::Collide || !e.collider->isTrigger();
}

// True when `p` lies inside the collider or, for a body's collider, inside any collider of that body.
bool startsInside(const PhysicsWorld::Impl& impl, int slot, Vec3 p) {
    const ColliderEntry& e = impl.colliders[static_cast<size_t>(slot)];
    if (e.body < 0) return e.collider->geometry().contains(p);
    const BodyEntry& b = impl.bodies[static_cast<size_t>(e.body)];
    for (int c : b.children)
        if (impl.colliders[static_cast<size_t>(c)].collider->geometry().contains(p)) return true;
    // Triggers count as part of the body too, so a ray starting in a body's trigger also skips its
    // solid colliders.
    for (int c : b.triggers)
        if (impl.colliders[static_cast<size_t>(c)].collider->geometry().contains(p)) return true;
    return false;
}

// Keeps the nearest acceptable hit. slot stays -1 until a hit is accepted, which is how raycast
// recognises a miss.
struct NearestRay : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Impl& impl;
    Vec3 origin;
    uint32_t mask;
    QueryTriggers triggers;
    int slot = -1;
    btVector3 normal;
    NearestRay(const PhysicsWorld::Impl& i, Vec3 o, uint32_t m, QueryTriggers t) : impl(i), origin(o), mask(m), triggers(t) {}
    // Lets every proxy through Bullet's own group filter, because the layer rules are applied per
    // collider in addSingleResult.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound shape Bullet reports the child index in m_triangleIndex; a plain shape
        // has no shape info and gives -1.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        int s = impl.colliderOf(r.m_collisionObject, child);
        // A rejected hit must return the closest fraction unchanged. Returning the hit's own
        // fraction would shorten the ray and hide valid colliders behind the rejected one.
        if (s < 0 || r.m_hitFraction >= m_closestHitFraction || !passes(impl, s, mask, triggers) ||
            startsInside(impl, s, origin))
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        slot = s;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

struct CollectObjects : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*> found;
    bool process(const btBroadphaseProxy* p) override {
        found.push_back(static_cast<const btCollisionObject*>(p->m_clientObject));
        return true;
    }
};

}  // namespace

SceneObject& Collision::object() const { return collider->object(); }
SceneObject& RaycastHit::object() const { return collider->object(); }

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Runs while impl_ still exists. With a null service and slot -1, a surviving RigidBody falls back
// to its stored fields, and its onDisable skips removeBody.
PhysicsWorld::~PhysicsWorld() {
    // Colliders and bodies that outlive this service must not call into it.
    for (ColliderEntry& e : impl_->colliders)
        if (e.collider) e.collider->physics_ = nullptr, e.collider->slot_ = -1;
    for (BodyEntry& b : impl_->bodies)
        if (b.body) b.body->physics_ = nullptr, b.body->slot_ = -1;
}

// Bullet hands new world gravity only to active bodies, so the settings of each live slot are
// applied again afterwards, sleeping ones included.
void PhysicsWorld::setGravity(Vec3 g) {
    impl_->dynamics.setGravity(toBt(g));
    for (size_t i = 0; i < impl_->bodies.size(); ++i)
        if (impl_->bodies[i].live()) impl_->applyBodySettings(static_cast<int>(i));
}

Vec3 PhysicsWorld::gravity() const { return fromBt(impl_->dynamics.getGravity()); }

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) {
        logWarn("physics: layer pair ({}, {}) is out of range 0..31; collision matrix unchanged", a, b);
        return;
    }
    // Each pair is stored in both rows to keep the matrix symmetric. Turning off (2, 5) clears bit
    // 5 of row 2 and bit 2 of row 5.
    auto set = [&](int x, int y) {
        uint32_t& row = impl_->layerMatrix[static_cast<size_t>(x)];
        row = collide ? (row | (1u << y)) : (row & ~(1u << y));
    };
    set(a, b);
    set(b, a);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return false;
    return impl_->layerMatrix[static_cast<size_t>(a)] & (1u << b);
}

// Only records the shift and raises the flag; no Bullet object is touched here. The sum is kept in
// doubles so that many small deltas do not lose precision far from the start.
void PhysicsWorld::moveFrame(Vec3 delta) {
    impl_->origin[0] += delta.x;
    impl_->origin[1] += delta.y;
    impl_->origin[2] += delta.z;
    impl_->originMoved = true;
}

Vec3 PhysicsWorld::frameOrigin() const {
    return {static_cast<float>(impl_->origin[0]), static_cast<float>(impl_->origin[1]), static_cast<float>(impl_->origin[2])};
}

size_t PhysicsWorld::contactCount() const { return impl_->current.size(); }

void PhysicsWorld::fixedStep(World&, float stepSeconds) {
    Impl& m = *impl_;
    m.sync(stepSeconds);
    // Zero substeps makes Bullet advance by exactly stepSeconds in one go, without its own time
    // accumulator.
    m.dynamics.stepSimulation(stepSeconds, 0);
    m.writeBack();
    m.gatherContacts();
    m.sweepBodies();
    // Must follow both the gathering and the sweep, so that swept contacts are compared with the
    // previous step too. Hooks come last, as game code may remove colliders in them.
    m.diffContacts();
    m.deliverEvents();
}

void PhysicsWorld::frame(World& world, float) { impl_->interpolate(world.time().stepFraction()); }

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                                QueryTriggers triggers) const {
    Vec3 dir = direction.normalized();
    // The negated comparison also turns away a NaN distance.
    if (dir.lengthSquared() == 0 || !(maxDistance > 0)) return std::nullopt;
    // An infinite length would give an unusable end point, so it is capped before the
    // multiplication.
    float length = std::min(maxDistance, kLongestRay);
    impl_->placePending();
    btVector3 from = impl_->toFrame(origin), to = impl_->toFrame(origin + dir * length);
    // The callback gets the world origin, not the frame one, because the inside test works on
    // world geometry.
    NearestRay ray(*impl_, origin, layerMask, triggers);
    impl_->dynamics.rayTest(from, to, ray);
    if (ray.slot < 0) return std::nullopt;
    RaycastHit hit;
    // The fraction is relative to the capped length: 0.25 on a ray of 40 units is a distance of
    // 10.
    hit.distance = ray.m_closestHitFraction * length;
    hit.point = origin + dir * hit.distance;
    hit.normal = fromBt(ray.normal.normalized());
    hit.collider = impl_->colliders[static_cast<size_t>(ray.slot)].collider;
    hit.rigidBody = impl_->bodyOf(ray.slot);
    return hit;
}

void PhysicsWorld::overlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, uint32_t layerMask,
                                 QueryTriggers triggers) const {
    out.clear();
    // Zero is allowed and tests a single point; negative and NaN radii leave the list empty.
    if (!(radius >= 0)) return;
    impl_->placePending();
    btVector3 c = impl_->toFrame(center), r(radius, radius, radius);
    CollectObjects objects;
    // The box test is only a coarse pass. With radius 2, a closest point offset by (1.9, 1.9, 0)
    // lies in the box, but its squared distance 7.22 exceeds 4, so consider drops it.
    impl_->broadphase.aabbTest(c - r, c + r, objects);
    std::vector<int> slots;
    for (const btCollisionObject* o : objects.found) {
        auto consider = [&](int s) {
            if (!passes(*impl_, s, layerMask, triggers)) return;
            const ShapeGeometry& g = impl_->colliders[static_cast<size_t>(s)].geometry;
            if ((g.closestPoint(center) - center).lengthSquared() <= radius * radius) slots.push_back(s);
        };
        if (o->getUserIndex2() == kOwnObject) {
            consider(o->getUserIndex());
        } else {
            // A body is one Bullet object, so its solid children are tested singly. Its triggers
            // have objects of their own and arrive through the other branch.
            for (int s : impl_->bodies[static_cast<size_t>(o->getUserIndex())].children) consider(s);
        }
    }
    // Slots are reused, so their numbers do not give creation order; sequence does.
    std::sort(slots.begin(), slots.end(), [&](int a, int b) {
        return impl_->colliders[static_cast<size_t>(a)].sequence < impl_->colliders[static_cast<size_t>(b)].sequence;
    });
    for (int s : slots) out.push_back(impl_->colliders[static_cast<size_t>(s)].collider);
}

}  // namespace engine
