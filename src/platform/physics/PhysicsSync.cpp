// Tables of colliders and bodies, and the transform <-> simulation sync.
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace engine {
namespace {

// A length in world units, squared where it is compared: a shift of 0.00005 is ignored, one of
// 0.0002 is not.
constexpr float kPoseEpsilon = 1e-4f;
// Used in two ways: samePose compares it with a squared row difference, so about 0.001 in length,
// and sameRotation with the distance of a quaternion dot product from 1.
constexpr float kRotationEpsilon = 1e-6f;
// At 2048 neighbouring float values are about 0.00024 apart, and the gap doubles with each further
// doubling.
constexpr double kRebaseDistance = 2048.0;  // keeps frame coordinates small enough for float precision
// Lower bound for box half extents and radii, so that zero or negative sizes still give a shape
// with volume.
constexpr float kMinDimension = 1e-3f;

// Builds the shape around its own origin from the sizes alone. Position and rotation go into the
// pose, which is why a collider that merely moves can keep its shape.
std::unique_ptr<btConvexShape> makeShape(const ShapeGeometry& g) {
    std::unique_ptr<btConvexShape> s;
    switch (g.kind) {
        case ShapeGeometry::Kind::Box: {
            Vec3 h{std::max(g.halfExtents.x, kMinDimension), std::max(g.halfExtents.y, kMinDimension),
                   std::max(g.halfExtents.z, kMinDimension)};
            auto box = std::make_unique<btBoxShape>(toBt(h));
            // The margin must stay inside the box: a half extent of 0.5 gives the usual 0.04,
            // while a plate with half extent 0.05 gets 0.025.
            box->setMargin(std::min(0.04f, 0.5f * std::min({h.x, h.y, h.z})));
            s = std::move(box);
            break;
        }
        case ShapeGeometry::Kind::Sphere:
            s = std::make_unique<btSphereShape>(std::max(g.radius, kMinDimension));
            break;
        case ShapeGeometry::Kind::Capsule: {
            // Bullet's capsule height runs between the centres of the two caps. A halfSegment of
            // 0.5 with radius 0.3 gives height 1 and a total length of 1.6. An axis other than 0
            // or 2 means Y.
            float r = std::max(g.radius, kMinDimension), h = 2.0f * g.halfSegment;
            if (g.axis == 0) s = std::make_unique<btCapsuleShapeX>(r, h);
            else if (g.axis == 2) s = std::make_unique<btCapsuleShapeZ>(r, h);
            else s = std::make_unique<btCapsuleShape>(r, h);
            break;
        }
    }
    return s;
}

// Exact comparison that leaves out position and rotation. A false result costs a new shape.
bool sameSize(const ShapeGeometry& a, const ShapeGeometry& b) {
    return a.kind == b.kind && a.axis == b.axis && a.halfExtents == b.halfExtents && a.radius == b.radius &&
           a.halfSegment == b.halfSegment;
}

// Compares squared lengths to save the roots. The basis is tested row by row, and a turn below
// roughly 0.001 radians passes as unchanged.
bool samePose(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > kPoseEpsilon * kPoseEpsilon) return false;
    for (int r = 0; r < 3; ++r)
        if ((a.getBasis()[r] - b.getBasis()[r]).length2() > kRotationEpsilon) return false;
    return true;
}

// For unit quaternions q and -q are the same rotation, so the sign of the dot product is dropped.
// Turns under about 0.16 degrees count as equal.
bool sameRotation(const Quat& a, const Quat& b) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::fabs(std::fabs(d) - 1.0f) < kRotationEpsilon;
}

// The stamp after our own write, with the world matrix brought up to date:
// a transform whose cache is stale does not bump its stamp again, so the
// game's next move would otherwise go unseen.
uint64_t settledStamp(const Transform& t) {
    (void)t.localToWorld();
    return t.changeStamp();
}

// Hands out the most recently freed slot or grows the table. A reused entry is not reset, so its
// generation counts on and old pairs do not match it. Growing can move the table, so references
// into it must not be held across this call.
template <class Entry>
int takeSlot(std::vector<Entry>& table, std::vector<int>& freeList) {
    if (freeList.empty()) {
        table.emplace_back();
        return static_cast<int>(table.size()) - 1;
    }
    int slot = freeList.back();
    freeList.pop_back();
    return slot;
}

// Gives 0 for a frozen axis and 1 for a free one: freezing Y alone yields (1, 0, 1). Serves both
// as Bullet's factor and as a mask on velocities.
btVector3 linearFactor(uint32_t c) {
    return {c & RigidBody::FreezePositionX ? 0.0f : 1.0f, c & RigidBody::FreezePositionY ? 0.0f : 1.0f,
            c & RigidBody::FreezePositionZ ? 0.0f : 1.0f};
}
btVector3 angularFactor(uint32_t c) {
    return {c & RigidBody::FreezeRotationX ? 0.0f : 1.0f, c & RigidBody::FreezeRotationY ? 0.0f : 1.0f,
            c & RigidBody::FreezeRotationZ ? 0.0f : 1.0f};
}

}  // namespace

PhysicsWorld::Impl::Impl()
    : dispatcher(&config, *this), dynamics(&dispatcher, &broadphase, &solver, &config) {
    // Bullet now refreshes the boxes of active objects only. Code that moves a static or sleeping
    // object must therefore call updateSingleAabb itself, or the broadphase keeps the old place.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.setGravity({0, -9.81f, 0});
    // Objects are added with all group bits set, so this callback alone decides which broadphase
    // pairs are kept.
    dynamics.getPairCache()->setOverlapFilterCallback(&pairFilter);
    // Until told otherwise, every layer meets every layer.
    layerMatrix.fill(0xffffffffu);
    // Bullet needs some shape on a rigid body; this one serves bodies that have no solid collider.
    emptyShape = std::make_unique<btSphereShape>(0.01f);
    // The lists are emptied but not freed between steps, so this capacity spares ordinary steps
    // from allocating.
    colliders.reserve(1024);
    bodies.reserve(16);
    raw.reserve(256);
    current.reserve(128);
    previous.reserve(128);
    points.reserve(256);
    scratch.reserve(64);
    events.reserve(128);
    candidates.reserve(256);
}

// The world holds plain pointers to these objects, so they leave it before their owners are
// destroyed.
PhysicsWorld::Impl::~Impl() {
    for (ColliderEntry& e : colliders)
        if (e.object && e.attached) dynamics.removeCollisionObject(e.object.get());
    for (BodyEntry& b : bodies)
        if (b.rb && b.attached) dynamics.removeRigidBody(b.rb.get());
}

// Moves a point with its body from the pose detection used to the present one. If the body was at
// x = 1 and the solver left it at 1.2, a point at 1.5 becomes 1.7. Colliders without a body return
// it unchanged.
btVector3 PhysicsWorld::Impl::carried(int slot, const btVector3& p) const {
    const ColliderEntry& e = colliders[static_cast<size_t>(slot)];
    if (e.body < 0) return p;
    const BodyEntry& b = bodies[static_cast<size_t>(e.body)];
    if (!b.rb) return p;
    return b.rb->getWorldTransform() * (b.detectPose.inverse() * p);
}

// The origin is subtracted before narrowing to float, so the precision goes to the small frame
// coordinate. toWorld is the inverse.
btVector3 PhysicsWorld::Impl::toFrame(Vec3 w) const {
    return {static_cast<float>(w.x - origin[0]), static_cast<float>(w.y - origin[1]),
            static_cast<float>(w.z - origin[2])};
}

Vec3 PhysicsWorld::Impl::toWorld(const btVector3& f) const {
    return {static_cast<float>(f.x() + origin[0]), static_cast<float>(f.y() + origin[1]),
            static_cast<float>(f.z() + origin[2])};
}

// Only the first change in a step saves the old pose. A second one in the same step replaces the
// end pose but keeps the start, so the sweep sees the whole motion.
void PhysicsWorld::Impl::setPose(ColliderEntry& e, const btTransform& t) {
    if (e.poseStep != stepIndex) {
        e.prevPose = e.pose;
        e.poseStep = stepIndex;
    }
    e.pose = t;
}

// ---- tables -------------------------------------------------------------------

int PhysicsWorld::Impl::addCollider(Collider& c) {
    // A hidden collider keeps its slot, and with it its shape and sequence number. Only a collider
    // without a slot gets a fresh entry; the slot is returned for the caller to store.
    int slot = c.slot_;
    if (slot < 0) {
        slot = takeSlot(colliders, freeColliders);
        ColliderEntry& fresh = colliders[static_cast<size_t>(slot)];
        fresh.collider = &c;
        fresh.sequence = nextSequence++;
    }
    colliders[static_cast<size_t>(slot)].enabled = true;
    // Nothing enters the simulation yet; placePending does that at the next sync, when the owning
    // body can be looked up.
    pending.push_back(slot);
    return slot;
}

// Searches from the collider's own object upwards, so the nearest registered body owns it. A body
// component without a slot is passed over, and -1 makes the collider static.
int PhysicsWorld::Impl::findBody(const Collider& c) const {
    for (const SceneObject* o = &c.object(); o; o = o->parent())
        for (auto& comp : o->components())
            if (auto* rb = dynamic_cast<RigidBody*>(comp.get()); rb && rb->slot_ >= 0 && rb->physics_)
                return rb->slot_;
    return -1;
}

void PhysicsWorld::Impl::place(int slot) {
    ColliderEntry& e = colliders[static_cast<size_t>(slot)];
    // A slot may be queued more than once; the second visit ends here.
    if (!e.live() || e.attached) return;
    Collider& c = *e.collider;
    e.body = findBody(c);
    ShapeGeometry g = c.geometry();
    if (!e.shape || !sameSize(g, e.geometry)) e.shape = makeShape(g);  // a collider shown again reuses its shape
    e.geometry = g;
    e.stamp = c.transform().changeStamp();
    btTransform pose(toBt(e.geometry.rotation), toFrame(e.geometry.position));
    // Both poses start equal, so a collider that appears or reappears has no motion to sweep from
    // its former place.
    e.pose = e.prevPose = pose;
    e.poseStep = -1;
    e.attached = true;
    e.child = -1;
    // A solid collider on a body becomes a child of the body's compound. The rebuild waits until
    // the whole queue is placed, so five new colliders cost one rebuild.
    if (e.body >= 0 && !c.isTrigger()) {
        BodyEntry& b = bodies[static_cast<size_t>(e.body)];
        b.children.push_back(slot);
        b.shapeDirty = true;
        return;
    }
    if (!e.object) e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shape.get());
    e.object->setWorldTransform(pose);
    e.object->setInterpolationWorldTransform(pose);
    e.object->setUserIndex(slot);
    e.object->setUserIndex2(kOwnObject);
    // Contacts of a trigger are still found, but the solver does not push anything apart for them.
    int flags = c.isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (e.body >= 0) {
        // A trigger riding on a body: moved with it, never simulated.
        e.object->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        e.object->forceActivationState(DISABLE_DEACTIVATION);
        bodies[static_cast<size_t>(e.body)].triggers.push_back(slot);
    } else {
        e.object->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        // A sleeping object is skipped by Bullet as long as its partner is inactive too, which
        // keeps static scenery cheap.
        e.object->forceActivationState(ISLAND_SLEEPING);
    }
    dynamics.addCollisionObject(e.object.get(), -1, -1);
}

// Takes a collider out of the simulation but keeps its slot, shape and geometry, so place can
// bring it back. It also cancels a queued placement, so a caller that wants the collider back must
// queue it after this call, not before.
void PhysicsWorld::Impl::detach(int slot) {
    ColliderEntry& e = colliders[static_cast<size_t>(slot)];
    std::erase(pending, slot);
    if (!e.attached) return;
    e.attached = false;
    if (e.object) dynamics.removeCollisionObject(e.object.get());
    if (e.body >= 0) {
        BodyEntry& b = bodies[static_cast<size_t>(e.body)];
        // Looked up before the erase below makes the answer false. Triggers are not part of the
        // compound and need no rebuild.
        bool wasChild = std::find(b.children.begin(), b.children.end(), slot) != b.children.end();
        std::erase(b.children, slot);
        std::erase(b.triggers, slot);
        // The compound points at this collider's shape: rebuild it without it.
        if (wasChild && b.live()) rebuildBody(e.body);
    }
    e.body = -1;
    e.child = -1;
}

void PhysicsWorld::Impl::removeCollider(int slot) {
    ColliderEntry& e = colliders[static_cast<size_t>(slot)];
    // Makes a second removal harmless, which releaseCollider relies on for a collider that is
    // already hidden.
    if (!e.enabled) return;
    // Its contacts end now; only the other side hears of it.
    size_t base = exitStack.size();
    for (const ContactPair& p : current)
        if (p.a == slot || p.b == slot)
            exitStack.push_back({PendingEvent::Exit, p, colliders[static_cast<size_t>(p.a)].collider,
                                 colliders[static_cast<size_t>(p.b)].collider});
    // Erased before any hook runs, so enter and stay events still waiting for these pairs are
    // dropped, and the next diff does not report the exit again.
    std::erase_if(current, [slot](const ContactPair& p) { return p.a == slot || p.b == slot; });
    for (size_t i = base; i < exitStack.size(); ++i) {
        const ContactPair& p = exitStack[i].pair;
        // A body resting on the removed collider has to start falling.
        if (RigidBody* rb = bodyOf(p.a == slot ? p.b : p.a); rb && rb->isSleeping()) rb->wakeUp();
    }
    detach(slot);
    colliders[static_cast<size_t>(slot)].enabled = false;
    // From here deliverSide no longer accepts this collider as a receiver, and the other side sees
    // it without a body.
    ++colliders[static_cast<size_t>(slot)].generation;
    // Delivery can nest (a hook hides another collider): copy each event before its hooks run.
    for (size_t i = base; i < exitStack.size(); ++i) {
        PendingEvent ev = exitStack[i];
        deliver(ev);
    }
    // Drops only this call's events. If an outer removal queued two and a nested one adds a third,
    // the nested call trims back to two and the outer loop goes on undisturbed.
    exitStack.resize(base);
}

void PhysicsWorld::Impl::releaseCollider(int slot) {
    // Runs the exit hooks while the collider pointer is still set. The entry is looked up only
    // afterwards, because a hook may add colliders and move the table.
    removeCollider(slot);
    ColliderEntry& e = colliders[static_cast<size_t>(slot)];
    e.collider->slot_ = -1;
    e.collider = nullptr;
    e.object.reset();
    e.shape.reset();
    // Freed last, so the slot cannot be handed out while it is still being cleared.
    freeColliders.push_back(slot);
}

int PhysicsWorld::Impl::addBody(RigidBody& body) {
    int slot = takeSlot(bodies, freeBodies);
    BodyEntry& b = bodies[static_cast<size_t>(slot)];
    b.body = &body;
    Transform& t = body.transform();
    // Simulated, previous and written values begin equal, so the first sync sees no move by the
    // game and interpolation has no jump.
    b.rawPosition = b.prevRawPosition = b.writtenPosition = t.position();
    b.rawRotation = b.prevRawRotation = b.writtenRotation = t.rotation();
    b.writtenStamp = t.changeStamp();
    // No motion state is passed: poses go in and out through the world transform in syncBodies and
    // writeBack.
    btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, emptyShape.get());
    b.rb = std::make_unique<btRigidBody>(info);
    b.rb->setUserIndex(slot);
    b.rb->setUserIndex2(kBodyObject);
    b.rb->setSleepingThresholds(0, 0);  // bodies sleep only when asked to
    b.rb->setWorldTransform(btTransform(toBt(b.rawRotation), toFrame(b.rawPosition)));
    b.rb->setLinearVelocity(toBt(body.velocity_));
    b.rb->setAngularVelocity(toBt(body.angularVelocity_));
    // The body joins the world only when placePending rebuilds it.
    b.shapeDirty = true;
    // Colliders already placed may lie below this body in the hierarchy; the next sync checks
    // their owners again.
    rehomeAll = true;
    return slot;
}

void PhysicsWorld::Impl::removeBody(int slot) {
    BodyEntry& b = bodies[static_cast<size_t>(slot)];
    if (b.attached) dynamics.removeRigidBody(b.rb.get());
    b.attached = false;
    // Speeds go back to the component, where addBody picks them up if the body is registered
    // again.
    b.body->velocity_ = fromBt(b.rb->getLinearVelocity());
    b.body->angularVelocity_ = fromBt(b.rb->getAngularVelocity());
    b.body->slot_ = -1;
    b.body = nullptr;
    // Its colliders find their new owner (or become static) at the next sync.
    std::vector<int> orphans = b.children;
    // Works on a copy, because detach erases from the body's own lists.
    orphans.insert(orphans.end(), b.triggers.begin(), b.triggers.end());
    // With the list empty, detach finds no child of this body and does not rebuild a compound that
    // is about to go.
    b.children.clear();
    for (int c : orphans) {
        detach(c);
        pending.push_back(c);
    }
    // The rigid body points at the compound, so it goes first.
    b.rb.reset();
    b.compound.reset();
    ++b.generation;
    freeBodies.push_back(slot);
}

// Sends no exit and keeps the generation, so a contact that still holds after the change simply
// continues. Geometry, trigger state and owner are read afresh by place.
void PhysicsWorld::Impl::markShapeChanged(int slot) {
    detach(slot);
    pending.push_back(slot);
}

// Only marks the body, so several settings changed between two steps share one rebuild.
void PhysicsWorld::Impl::applyBodySettings(int slot) { bodies[static_cast<size_t>(slot)].shapeDirty = true; }

// Brings shape, mass, flags and factors in line with the component and its children. The body
// leaves the world meanwhile, since Bullet sorts it in and caches its pairs according to these
// values when it is added.
void PhysicsWorld::Impl::rebuildBody(int slot) {
    BodyEntry& b = bodies[static_cast<size_t>(slot)];
    RigidBody& body = *b.body;
    btRigidBody& rb = *b.rb;
    if (b.attached) dynamics.removeRigidBody(&rb);
    const btTransform& bodyPose = rb.getWorldTransform();
    // Children are stored relative to the body: without rotation, a body at x = 10 and a collider
    // at 12 give a child at 2.
    btTransform toBody = bodyPose.inverse();
    // Reused: a body's few children need no tree, and rebuilding must not allocate.
    if (!b.compound) b.compound = std::make_unique<btCompoundShape>(false, 4);
    btCompoundShape* compound = b.compound.get();
    while (compound->getNumChildShapes() > 0) compound->removeChildShapeByIndex(compound->getNumChildShapes() - 1);
    for (size_t i = 0; i < b.children.size(); ++i) {
        ColliderEntry& e = colliders[static_cast<size_t>(b.children[i])];
        // The child number must equal the place in b.children; colliderOf and syncChildren both
        // index by it.
        e.child = static_cast<int>(i);
        btTransform pose(toBt(e.geometry.rotation), toFrame(e.geometry.position));
        compound->addChildShape(toBody * pose, e.shape.get());
    }
    rb.setCollisionShape(b.children.empty() ? static_cast<btCollisionShape*>(emptyShape.get()) : compound);
    // Both bits are cleared before they are decided again, so a body can return from kinematic or
    // from having no colliders.
    int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (body.kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.children.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rb.setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    // Bullet takes mass 0 to mean immovable. Kinematic bodies want exactly that; for a dynamic one
    // a mass of 0 is lifted to 0.0001 so that it keeps moving.
    float mass = body.kinematic_ ? 0.0f : std::max(body.mass_, 1e-4f);
    if (mass > 0 && !b.children.empty()) b.compound->calculateLocalInertia(mass, inertia);
    rb.setMassProps(mass, inertia);
    // A body let go by its transform starts at rest (its kinematic velocity also holds the frame's motion).
    if (b.wasKinematic && !body.kinematic_) {
        rb.setLinearVelocity({0, 0, 0});
        rb.setAngularVelocity({0, 0, 0});
    }
    b.wasKinematic = body.kinematic_;
    rb.setLinearFactor(linearFactor(body.constraints_));
    rb.setAngularFactor(angularFactor(body.constraints_));
    rb.updateInertiaTensor();
    dynamics.addRigidBody(&rb, -1, -1);
    // Flags and gravity come after addRigidBody, which would otherwise overwrite the gravity with
    // the world's. They also need the mass set above, because Bullet stores gravity as a force.
    rb.setFlags(body.gravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(body.gravity_ && !body.kinematic_ ? dynamics.getGravity() : btVector3(0, 0, 0));
    rb.forceActivationState(body.sleeping_ ? ISLAND_SLEEPING : ACTIVE_TAG);
    b.attached = true;
    b.shapeDirty = false;
}

// ---- per step -------------------------------------------------------------------

void PhysicsWorld::Impl::rebase() {
    // A frame coordinate is world minus origin, so setting the origin to zero adds the old origin
    // to each stored pose. With origin 2100, frame x = -2090 becomes 10, and the world position
    // stays 10.
    btVector3 shift(static_cast<float>(origin[0]), static_cast<float>(origin[1]), static_cast<float>(origin[2]));
    for (int i = 0; i < 3; ++i) originAtSync[i] -= origin[i];
    origin[0] = origin[1] = origin[2] = 0;
    auto moveBy = [&](btTransform& t) { t.setOrigin(t.getOrigin() + shift); };
    for (ColliderEntry& e : colliders) {
        if (!e.attached) continue;
        moveBy(e.pose);
        // The previous pose shifts as well; otherwise the change of origin would look like a huge
        // move to the sweep.
        moveBy(e.prevPose);
        if (e.object) {
            e.object->setWorldTransform(e.pose);
            dynamics.updateSingleAabb(e.object.get());
        }
    }
    for (BodyEntry& b : bodies) {
        if (!b.attached) continue;
        btTransform t = b.rb->getWorldTransform();
        moveBy(t);
        b.rb->setWorldTransform(t);
        // Bullet derives kinematic velocity from this transform, so it has to jump along with the
        // pose.
        b.rb->setInterpolationWorldTransform(t);
        dynamics.updateSingleAabb(b.rb.get());
    }
    // Makes the sync functions recompute frame poses even for colliders whose transforms did not
    // change.
    originMoved = true;
}

void PhysicsWorld::Impl::sync(float dt) {
    ++stepIndex;
    stepSeconds = dt;
    // Speed of the frame origin over the step: 0.5 units in 0.02 seconds gives 25. The lower bound
    // on dt avoids a division by zero.
    frameVelocity = btVector3(static_cast<float>(origin[0] - originAtSync[0]), static_cast<float>(origin[1] - originAtSync[1]),
                              static_cast<float>(origin[2] - originAtSync[2])) /
                    std::max(dt, 1e-6f);
    // Raised by syncBodies and syncOwnObjects, then read by sweepOne as its padding.
    maxMotion = 0;
    if (std::fabs(origin[0]) > kRebaseDistance || std::fabs(origin[1]) > kRebaseDistance ||
        std::fabs(origin[2]) > kRebaseDistance)
        rebase();
    // After a body was added, a collider is requeued only if its nearest body is now a different
    // one.
    if (rehomeAll) {
        rehomeAll = false;
        for (size_t i = 0; i < colliders.size(); ++i) {
            ColliderEntry& e = colliders[i];
            if (e.live() && e.attached && findBody(*e.collider) != e.body) {
                detach(static_cast<int>(i));
                pending.push_back(static_cast<int>(i));
            }
        }
    }
    // The order matters: bodies need their compounds before their children are followed, and
    // sleepers are woken last because that reads the movedInWorld flags syncOwnObjects sets.
    placePending();
    syncBodies();
    syncOwnObjects();
    wakeTouchedSleepers();
    originMoved = false;
    std::copy(origin, origin + 3, originAtSync);
}

void PhysicsWorld::Impl::placePending() {
    // Swapping lets both lists keep their storage and leaves pending empty for slots queued from
    // now on.
    placing.swap(pending);
    for (int slot : placing) place(slot);
    placing.clear();
    for (size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i].live() && bodies[i].shapeDirty) rebuildBody(static_cast<int>(i));
}

void PhysicsWorld::Impl::syncBodies() {
    for (size_t bi = 0; bi < bodies.size(); ++bi) {
        BodyEntry& b = bodies[bi];
        if (!b.live()) continue;
        RigidBody& body = *b.body;
        Transform& t = body.transform();
        btRigidBody& rb = *b.rb;
        // A copy, since the comparison further down still needs the old pose after the new one is
        // set.
        btTransform old = rb.getWorldTransform();
        // The simulated pose is the default, so the smoothed pose that interpolate put into the
        // transform does not leak back into the simulation.
        Vec3 world = b.rawPosition;
        Quat rot = b.rawRotation;
        if (body.kinematic_ || t.changeStamp() != b.writtenStamp) {
            // Kinematic bodies follow their transform; a dynamic one takes the game's move on top of the simulation.
            Vec3 moved = t.position();
            // If the simulation is at 10, the transform was last written as 9.8 and the game sets
            // it to 10.8, the move of 1 is added and the body goes to 11. Rotation is taken over
            // whole, not as a difference.
            world = body.kinematic_ ? moved : b.rawPosition + (moved - b.writtenPosition);
            Quat q = t.rotation();
            if (body.kinematic_ || !sameRotation(q, b.writtenRotation)) rot = q;
            if (!body.kinematic_ && body.sleeping_) body.wakeUp();
        }
        btTransform pose(toBt(rot), toFrame(world));
        if (!samePose(pose, old)) {
            rb.setWorldTransform(pose);
            // Bullet derives a kinematic body's velocity from its previous pose, so only a dynamic one is told.
            if (!body.kinematic_) rb.setInterpolationWorldTransform(pose);
            if (!rb.isActive()) dynamics.updateSingleAabb(&rb);
        }
        // Remembered for carried, which compares it with the pose after the solver.
        b.detectPose = pose;
        if (!body.kinematic_ && body.constraints_) {
            // Frozen axes keep no speed (Bullet's factors only filter forces).
            rb.setLinearVelocity(rb.getLinearVelocity() * linearFactor(body.constraints_));
            rb.setAngularVelocity(rb.getAngularVelocity() * angularFactor(body.constraints_));
        }
        maxMotion = std::max(maxMotion, (pose.getOrigin() - old.getOrigin()).length());
        b.rawPosition = world;
        b.rawRotation = rot;
        if (body.kinematic_) {
            // What it stands on now is where a switch back to dynamic carries on from.
            b.prevRawPosition = b.writtenPosition = world;
            b.prevRawRotation = b.writtenRotation = rot;
            b.writtenStamp = settledStamp(t);
        }
        // The last argument is the lag of the shown transform: simulated at 10 and shown at 9.8
        // gives 0.2, which shifts the children to where the body really is. It is zero for
        // kinematic bodies.
        syncChildren(static_cast<int>(bi), pose, !samePose(pose, old), world - t.position());
    }
}

// A body's solid colliders follow size and placement changes relative to it.
// `offset` carries the game's transforms to where the body stands in the simulation.
void PhysicsWorld::Impl::syncChildren(int bodySlot, const btTransform& pose, bool bodyMoved, Vec3 offset) {
    BodyEntry& b = bodies[static_cast<size_t>(bodySlot)];
    bool resized = false, replaced = false;
    for (int slot : b.children) {
        ColliderEntry& e = colliders[static_cast<size_t>(slot)];
        uint64_t stamp = e.collider->transform().changeStamp();
        // The usual way out for a resting body: no transform, origin or body change means nothing
        // to do.
        if (stamp == e.stamp && !originMoved && !bodyMoved) continue;
        e.stamp = stamp;
        ShapeGeometry g = e.collider->geometry();
        if (!sameSize(g, e.geometry)) {
            e.shape = makeShape(g);  // the compound is rebuilt below, before anything reads it
            resized = true;
        }
        btTransform worldChild(toBt(g.rotation), toFrame(g.position + offset));
        btTransform local = pose.inverse() * worldChild;
        // Once a rebuild is due, updating single children would be wasted work.
        if (!resized && !b.shapeDirty && e.child >= 0) {
            const btTransform& was = b.compound->getChildTransform(e.child);
            if (!samePose(was, local)) {
                // The false puts off recomputing the compound's box, which is then done once after
                // the loop.
                b.compound->updateChildTransform(e.child, local, false);
                replaced = true;
            }
        }
        e.geometry = g;
        // Stores the simulated place, not the shown one, because rebuildBody computes child poses
        // from this geometry.
        e.geometry.position = toWorld(worldChild.getOrigin());
        setPose(e, worldChild);
    }
    if (resized || b.shapeDirty) rebuildBody(bodySlot);
    else if (replaced) b.compound->recalculateLocalAabb();
}

void PhysicsWorld::Impl::syncOwnObjects() {
    for (size_t i = 0; i < colliders.size(); ++i) {
        ColliderEntry& e = colliders[i];
        if (!e.object || !e.attached) continue;
        const Transform& t = e.collider->transform();
        uint64_t stamp = t.changeStamp();
        // Cleared before the early exit, so a move from an earlier step does not keep waking
        // sleepers.
        e.movedInWorld = false;
        if (stamp == e.stamp && !originMoved) continue;
        e.stamp = stamp;
        ShapeGeometry g = e.collider->geometry();
        if (!sameSize(g, e.geometry)) {
            // Re-adding keeps Bullet's cached pair algorithms consistent with the new shape.
            dynamics.removeCollisionObject(e.object.get());
            e.shape = makeShape(g);
            e.object->setCollisionShape(e.shape.get());
            dynamics.addCollisionObject(e.object.get(), -1, -1);
        }
        btTransform pose(toBt(g.rotation), toFrame(g.position));
        if (!samePose(pose, e.pose)) {
            maxMotion = std::max(maxMotion, (pose.getOrigin() - e.pose.getOrigin()).length());
            e.object->setWorldTransform(pose);
            dynamics.updateSingleAabb(e.object.get());
            setPose(e, pose);
        }
        // Compares world positions, not frame poses: when only the origin shifts, the object gets
        // a new pose but counts as unmoved, and bodies asleep on it stay asleep.
        e.movedInWorld = (g.position - e.geometry.position).lengthSquared() > kPoseEpsilon * kPoseEpsilon ||
                         !sameRotation(g.rotation, e.geometry.rotation);
        e.geometry = g;
    }
}

// A sleeping body wakes when something it touches moved or went away.
void PhysicsWorld::Impl::wakeTouchedSleepers() {
    // Walks the contacts of the last finished step and tests both sides, as either slot may belong
    // to the sleeper. Colliders that went away are handled in removeCollider.
    for (const ContactPair& p : current) {
        for (int side = 0; side < 2; ++side) {
            int self = side == 0 ? p.a : p.b, other = side == 0 ? p.b : p.a;
            RigidBody* rb = bodyOf(self);
            if (!rb || !rb->isSleeping()) continue;
            const ColliderEntry& o = colliders[static_cast<size_t>(other)];
            if (o.movedInWorld) rb->wakeUp();
        }
    }
}

// Carries the solver's result to the transforms of dynamic bodies. The former simulated pose is
// kept as the starting point for interpolate.
void PhysicsWorld::Impl::writeBack() {
    for (BodyEntry& b : bodies) {
        if (!b.live() || b.body->kinematic_) continue;
        const btTransform& t = b.rb->getWorldTransform();
        b.prevRawPosition = b.rawPosition;
        b.prevRawRotation = b.rawRotation;
        b.rawPosition = toWorld(t.getOrigin());
        b.rawRotation = fromBt(t.getRotation());
        Transform& tr = b.body->transform();
        // Writes only if the transform does not already show this value, so a resting body's stamp
        // stays put and its children can be skipped at the next sync.
        if (b.rawPosition != b.writtenPosition || tr.changeStamp() != b.writtenStamp) tr.setPosition(b.rawPosition);
        if (!sameRotation(b.rawRotation, b.writtenRotation) || tr.changeStamp() != b.writtenStamp)
            tr.setRotation(b.rawRotation);
        b.writtenPosition = b.rawPosition;
        b.writtenRotation = b.rawRotation;
        // Taken after both writes, so the next sync does not mistake them for a move by the game.
        b.writtenStamp = settledStamp(tr);
    }
}

void PhysicsWorld::Impl::interpolate(float fraction) {
    for (BodyEntry& b : bodies) {
        if (!b.live() || b.body->kinematic_ || !b.body->interpolate_ || b.body->sleeping_) continue;
        Transform& tr = b.body->transform();
        if (tr.changeStamp() != b.writtenStamp) continue;  // the game moved it; that wins
        // Only the written values change, never the simulated ones; syncBodies measures a move by
        // the game against exactly what was shown.
        b.writtenPosition = lerp(b.prevRawPosition, b.rawPosition, fraction);
        b.writtenRotation = slerp(b.prevRawRotation, b.rawRotation, fraction);
        tr.setPosition(b.writtenPosition);
        tr.setRotation(b.writtenRotation);
        b.writtenStamp = settledStamp(tr);
    }
}

}  // namespace engine
