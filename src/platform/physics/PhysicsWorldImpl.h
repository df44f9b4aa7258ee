#pragma once
// Internal state of PhysicsWorld, shared by its source files. Only the physics
// sources see Bullet.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeGeometry.h"

namespace engine {

class Collider;
class RigidBody;
class World;

// The World's physics service, or null (warned about once) when it has none.
PhysicsWorld* findPhysics(World& world, std::string_view who);

// Bullet objects point back at our tables: user index = slot, user index 2 = kind.
constexpr int kOwnObject = 0;   // a collider's own object (static collider or trigger)
constexpr int kBodyObject = 1;  // a rigid body (its solid colliders are compound children)

// A collider keeps its slot (and its Bullet object and shape, for reuse) from
// its first enable until it is destroyed; `enabled` says whether it takes part.
struct ColliderEntry {
    Collider* collider = nullptr;  // null while the slot is free
    bool enabled = false;
    uint32_t generation = 0;       // grows each time it stops taking part, so old events go stale
    uint64_t sequence = 0;         // creation order, for query results
    int body = -1;                 // owning body slot, -1 when static
    int child = -1;                // index in the body's compound, -1 when it has its own object
    bool attached = false;         // in the Bullet world
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btCollisionObject> object;  // own object: static colliders and triggers
    ShapeGeometry geometry;        // world placement and size at the last sync
    btTransform pose = btTransform::getIdentity();      // frame space, at the last contact detection
    btTransform prevPose = btTransform::getIdentity();  // frame space, one detection earlier
    int64_t poseStep = -1;         // step in which `pose` last changed
    uint64_t stamp = 0;            // transform change stamp seen at the last sync
    bool movedInWorld = false;     // the last sync found it moved in world space
    bool live() const { return collider != nullptr && enabled; }
};

struct BodyEntry {
    RigidBody* body = nullptr;
    uint32_t generation = 0;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<int> children;     // solid collider slots, in compound order
    std::vector<int> triggers;     // trigger collider slots moving with the body
    bool attached = false;
    bool shapeDirty = true;
    bool wasKinematic = false;
    // World pose the simulation produced at the last step, the one before, and
    // what was last written into the transform (differs while interpolating).
    Vec3 rawPosition, prevRawPosition, writtenPosition;
    Quat rawRotation, prevRawRotation, writtenRotation;
    uint64_t writtenStamp = 0;
    btTransform detectPose = btTransform::getIdentity();  // frame space, where contacts were detected this step
    bool live() const { return body != nullptr; }
};

// A pair in contact; a < b are collider slots.
struct ContactPair {
    int a = -1, b = -1;
    uint32_t genA = 0, genB = 0;
    bool trigger = false;
    int pointBegin = 0, pointCount = 0;
    bool operator<(const ContactPair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool sameAs(const ContactPair& o) const { return a == o.a && b == o.b; }
};

// A contact point as gathered, normal from b towards a.
struct RawContact {
    int a = -1, b = -1;
    Vec3 onA, onB;  // the point on each shape's surface
    Vec3 normal;
    float separation = 0;
    bool swept = false;
};

struct PendingEvent {
    enum Kind { Enter, Stay, Exit } kind = Enter;
    ContactPair pair;
    Collider* colliderA = nullptr;  // still valid while a removed collider's exits go out
    Collider* colliderB = nullptr;
};

// Asks our rules before Bullet tests a pair of objects.
class FilteringDispatcher : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* config, PhysicsWorld::Impl& impl)
        : btCollisionDispatcher(config), impl_(impl) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    PhysicsWorld::Impl& impl_;
};

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

struct PhysicsWorld::Impl {
    explicit Impl();
    ~Impl();

    // ---- tables (PhysicsSync.cpp)
    int addCollider(Collider& c);
    void removeCollider(int slot);
    void releaseCollider(int slot);
    void detach(int slot);
    void place(int slot);
    void rebuildBody(int slot);
    int findBody(const Collider& c) const;
    void syncBodies();
    void syncChildren(int bodySlot, const btTransform& pose, bool bodyMoved, Vec3 offset);
    void syncOwnObjects();
    void wakeTouchedSleepers();
    void rebase();
    int addBody(RigidBody& b);
    void removeBody(int slot);
    void markShapeChanged(int slot);
    void applyBodySettings(int slot);

    // ---- per step (PhysicsSync.cpp)
    void sync(float dt);
    void placePending();
    void writeBack();
    void interpolate(float fraction);

    // ---- contacts (PhysicsContacts.cpp)
    void gatherContacts();
    void sweepBodies();
    void diffContacts();
    void deliverEvents();
    void sweepOne(int slot);
    void deliver(const PendingEvent& ev);
    void deliverSide(const PendingEvent& ev, bool sideA);

    // ---- helpers
    bool eligible(int a, int b) const;
    int colliderOf(const btCollisionObject* o, int childIndex) const;
    int layerOf(int slot) const;
    bool isTrigger(int slot) const;
    RigidBody* bodyOf(int slot) const;
    const btTransform& prevPose(const ColliderEntry& e) const { return e.poseStep == stepIndex ? e.prevPose : e.pose; }
    void setPose(ColliderEntry& e, const btTransform& t);
    btVector3 toFrame(Vec3 world) const;
    // A point found at detection time, carried along with the slot's body to where it stands now.
    btVector3 carried(int slot, const btVector3& framePoint) const;
    Vec3 toWorld(const btVector3& frame) const;
    bool wasTouching(int a, int b) const;

    btDefaultCollisionConfiguration config;
    FilteringDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics;
    PairFilter pairFilter;
    std::unique_ptr<btSphereShape> emptyShape;  // stands in for a body without solid colliders

    std::vector<ColliderEntry> colliders;
    std::vector<int> freeColliders;
    std::vector<BodyEntry> bodies;
    std::vector<int> freeBodies;
    std::vector<int> pending;        // colliders to place at the next sync
    std::vector<int> placing;
    std::vector<PendingEvent> exitStack;  // exits of removed colliders being delivered (removals can nest)
    bool rehomeAll = false;          // a body came or went: every collider looks for its body again
    uint64_t nextSequence = 1;
    int64_t stepIndex = 0;

    double origin[3] = {0, 0, 0};    // world position of the frame's origin
    double originAtSync[3] = {0, 0, 0};
    btVector3 frameVelocity{0, 0, 0};  // how fast the frame moved over the last step
    bool originMoved = false;
    float maxMotion = 0;             // largest move of anything in this step (frame space)
    std::array<uint32_t, 32> layerMatrix;
    float stepSeconds = 0.02f;

    std::vector<RawContact> raw;
    std::vector<ContactPair> current, previous;
    std::vector<RawContact> points;         // ranges per pair of `current`
    std::vector<ContactPoint> scratch;      // one receiver's view
    std::vector<PendingEvent> events;
    std::vector<const btCollisionObject*> candidates;
    bool delivering = false;
};

}  // namespace engine
