// Contact detection (Bullet's manifolds plus swept tests for fast movers),
// the enter/stay/exit diff, and delivery to the objects' hooks.
#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace engine {
namespace {

// A new pair counts as touching from this separation on; a touching pair stays
// touching while Bullet keeps any point for it (up to its breaking distance),
// so resting contacts do not flicker.
constexpr float kEnterSeparation = 0.005f;
// Relative moves shorter than this share of the thinner shape are left to the
// discrete test at the end of the step, which cannot miss them.
constexpr float kSweepShare = 0.25f;

// Gathers the objects a broadphase box query reports, with no filtering; sweepOne sorts them out
// afterwards. It appends to the caller's vector through a reference, so that vector must be
// cleared first and must outlive the query.
struct Collect : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>& out;
    explicit Collect(std::vector<const btCollisionObject*>& o) : out(o) {}
    bool process(const btBroadphaseProxy* p) override {
        out.push_back(static_cast<const btCollisionObject*>(p->m_clientObject));
        return true;
    }
};

// Rotation and origin are blended separately: t = 0 gives a, t = 1 gives b.
btTransform lerpPose(const btTransform& a, const btTransform& b, float t) {
    return btTransform(a.getRotation().slerp(b.getRotation(), t), a.getOrigin().lerp(b.getOrigin(), t));
}

// Sort order that diffContacts depends on: points of one pair lie next to each other, with swept
// ones leading. Separations 0.002 and -0.01 sort in that order, so the last element of a pair's
// run is its deepest point. The coordinates break ties so that the result does not hang on the
// order of Bullet's manifolds.
bool rawBefore(const RawContact& x, const RawContact& y) {
    if (x.a != y.a) return x.a < y.a;
    if (x.b != y.b) return x.b < y.b;
    if (x.swept != y.swept) return x.swept;  // swept points first within a pair
    // Shallowest first, so the deepest point is last.
    if (x.separation != y.separation) return x.separation > y.separation;
    if (x.onA.x != y.onA.x) return x.onA.x < y.onA.x;
    if (x.onA.y != y.onA.y) return x.onA.y < y.onA.y;
    return x.onA.z < y.onA.z;
}

}  // namespace

// Decides whether Bullet runs its narrow phase on a pair. The user index is a slot in the collider
// table for an own object and in the body table otherwise, so the second user index has to be read
// before the first means anything.
bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    bool ownA = a->getUserIndex2() == kOwnObject, ownB = b->getUserIndex2() == kOwnObject;
    if (ownA && ownB) return impl_.eligible(a->getUserIndex(), b->getUserIndex());
    if (!ownA && !ownB) return true;  // two bodies: filtered per point
    int own = ownA ? a->getUserIndex() : b->getUserIndex();
    int body = ownA ? b->getUserIndex() : a->getUserIndex();
    const BodyEntry& be = impl_.bodies[static_cast<size_t>(body)];
    // One eligible child is enough to let the whole compound through; gatherContacts then drops
    // the points of the children that are not. A body without children collides with nothing here.
    for (int child : be.children)
        if (impl_.eligible(child, own)) return true;
    return false;
}

// Takes the place of Bullet's group and mask test. Only static against static is refused; layers
// and triggers are left to eligible, which is asked again for the points found.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    auto* oa = static_cast<btCollisionObject*>(a->m_clientObject);
    auto* ob = static_cast<btCollisionObject*>(b->m_clientObject);
    return !(oa->isStaticObject() && ob->isStaticObject());
}

// ---- helpers --------------------------------------------------------------------

int PhysicsWorld::Impl::layerOf(int slot) const { return colliders[static_cast<size_t>(slot)].collider->object().layer(); }

// Like layerOf, this reads through the collider pointer, which releaseCollider sets to null, so
// the slot must not be a released one.
bool PhysicsWorld::Impl::isTrigger(int slot) const { return colliders[static_cast<size_t>(slot)].collider->isTrigger(); }

// Gives null for a collider that no body owns, which callers treat as standing still.
RigidBody* PhysicsWorld::Impl::bodyOf(int slot) const {
    const ColliderEntry& e = colliders[static_cast<size_t>(slot)];
    if (e.body < 0) return nullptr;
    const BodyEntry& b = bodies[static_cast<size_t>(e.body)];
    return b.body;
}

// The one rule for whether two collider slots may touch. It is symmetric except for the layer
// test, which reads only row la: for layers 3 and 5 that is bit 5 of layerMatrix[3], so both
// directions of the matrix have to agree.
bool PhysicsWorld::Impl::eligible(int a, int b) const {
    const ColliderEntry& ea = colliders[static_cast<size_t>(a)];
    const ColliderEntry& eb = colliders[static_cast<size_t>(b)];
    if (!ea.live() || !eb.live() || !ea.attached || !eb.attached) return false;
    // At least one side needs a body, and two colliders of the same body never meet.
    if (ea.body < 0 && eb.body < 0) return false;
    if (ea.body == eb.body) return false;
    int la = layerOf(a), lb = layerOf(b);
    if (la < 0 || la >= 32 || lb < 0 || lb >= 32 || !(layerMatrix[static_cast<size_t>(la)] & (1u << lb))) return false;
    if (ea.collider->isTrigger() || eb.collider->isTrigger()) return true;
    RigidBody* ra = bodyOf(a);
    RigidBody* rb = bodyOf(b);
    // Solid pairs need a body that can be pushed: kinematic against static, or against another
    // kinematic, makes no contact. Triggers have already returned above, so they do notice
    // kinematic bodies.
    return (ra && !ra->isKinematic()) || (rb && !rb->isKinematic());
}

// Turns a manifold's object and child index into a collider slot. This works because rebuildBody
// adds the compound's children in the order of b.children. Without a usable index a single child
// is still unambiguous; with several the answer is -1, and the caller must skip the point.
int PhysicsWorld::Impl::colliderOf(const btCollisionObject* o, int childIndex) const {
    int slot = o->getUserIndex();
    if (o->getUserIndex2() == kOwnObject) return slot;
    const BodyEntry& b = bodies[static_cast<size_t>(slot)];
    if (childIndex >= 0 && childIndex < static_cast<int>(b.children.size())) return b.children[static_cast<size_t>(childIndex)];
    return b.children.size() == 1 ? b.children[0] : -1;
}

// Binary search, so previous must be sorted by pair and the arguments must come with the smaller
// slot first.
bool PhysicsWorld::Impl::wasTouching(int a, int b) const {
    ContactPair key;
    key.a = a;
    key.b = b;
    return std::binary_search(previous.begin(), previous.end(), key);
}

// ---- detection ------------------------------------------------------------------

void PhysicsWorld::Impl::gatherContacts() {
    // Starts the list afresh, so this has to run before sweepBodies, which appends to the same
    // list.
    raw.clear();
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            int a = colliderOf(m->getBody0(), pt.m_index0);
            int b = colliderOf(m->getBody1(), pt.m_index1);
            if (a < 0 || b < 0 || a == b) continue;
            Vec3 normal = fromBt(pt.m_normalWorldOnB);  // from body1 towards body0
            // Pairs are stored with the smaller slot as a and a normal from b towards a. With slot
            // 7 as body0 and slot 3 as body1, a becomes 3, b becomes 7 and the normal is negated.
            if (a > b) {
                std::swap(a, b);
                normal = -normal;
            }
            if (!eligible(a, b)) continue;
            btVector3 pa = pt.getPositionWorldOnA(), pb = pt.getPositionWorldOnB();
            // The points still follow Bullet's body order; in the 7 and 3 case they are exchanged
            // here so that pa lies on a.
            if (colliderOf(m->getBody0(), pt.m_index0) != a) std::swap(pa, pb);
            // The points were computed at the poses used for detection; carried moves them along
            // with whatever the solver did to the bodies since.
            Vec3 onA = toWorld(carried(a, pa)), onB = toWorld(carried(b, pb));
            raw.push_back({a, b, onA, onB, normal, pt.getDistance(), false});
        }
    }
}

// Only shapes that ride on a body are cast. Static colliders and free triggers take part as the
// targets that sweepOne finds.
void PhysicsWorld::Impl::sweepBodies() {
    for (const BodyEntry& b : bodies) {
        if (!b.live() || !b.attached) continue;
        for (int slot : b.children) sweepOne(slot);
        for (int slot : b.triggers) sweepOne(slot);
    }
}

// Casts one of a body's shapes along its motion relative to everything near
// it, so that a contact inside the step is found even if the shapes are apart
// again at its end.
void PhysicsWorld::Impl::sweepOne(int x) {
    const ColliderEntry& ex = colliders[static_cast<size_t>(x)];
    if (!ex.shape) return;
    const btTransform& x0 = prevPose(ex);
    const btTransform& x1 = ex.pose;
    btVector3 min0, max0, min1, max1;
    ex.shape->getAabb(x0, min0, max0);
    ex.shape->getAabb(x1, min1, max1);
    // The query box covers the shape at both ends of its motion.
    min0.setMin(min1);
    max0.setMax(max1);
    // The broadphase knows one place for each object, not its path. Padding by the largest move
    // that sync measured also brings in things that came towards this shape during the step.
    btVector3 grow(maxMotion, maxMotion, maxMotion);
    candidates.clear();
    Collect collect(candidates);
    broadphase.aabbTest(min0 - grow, max0 + grow, collect);
    for (const btCollisionObject* o : candidates) {
        // A candidate is either one collider with its own object or a body standing for all its
        // solid children. A body's triggers have own objects and turn up as separate candidates.
        bool own = o->getUserIndex2() == kOwnObject;
        const std::vector<int>* kids = own ? nullptr : &bodies[static_cast<size_t>(o->getUserIndex())].children;
        size_t count = own ? 1 : kids->size();
        for (size_t k = 0; k < count; ++k) {
            int y = own ? o->getUserIndex() : (*kids)[k];
            const ColliderEntry& ey = colliders[static_cast<size_t>(y)];
            if (y == x || !ey.shape || ey.body == ex.body) continue;
            if (ey.body >= 0 && ey.body < ex.body) continue;  // that body's own sweep covers the pair
            int a = std::min(x, y), b = std::max(x, y);
            if (!eligible(a, b) || wasTouching(a, b)) continue;
            const btTransform& y0 = prevPose(ey);
            const btTransform& y1 = ey.pose;
            // Both poses of x are expressed in y's frame, so y can be treated as standing still.
            // If x moves 3 units one way and y moves 1 unit against it, the cast covers 4; if they
            // travel together it covers nothing.
            btTransform r0 = y0.inverse() * x0, r1 = y1.inverse() * x1;
            float moved = (r1.getOrigin() - r0.getOrigin()).length();
            // With thicknesses 0.4 and 1 the limit is 0.1: a relative move up to that length is
            // not cast.
            if (moved <= kSweepShare * std::min(ex.geometry.minThickness(), ey.geometry.minThickness())) continue;
            // Cheap reject: the box swept by x, seen from y, misses y's box.
            btVector3 s0, s1, e0, e1, ymin, ymax;
            ex.shape->getAabb(r0, s0, s1);
            ex.shape->getAabb(r1, e0, e1);
            s0.setMin(e0);
            s1.setMax(e1);
            ey.shape->getAabb(btTransform::getIdentity(), ymin, ymax);
            if (!TestAabbAgainstAabb2(s0, s1, ymin, ymax)) continue;
            btVoronoiSimplexSolver simplex;
            btGjkConvexCast cast(ex.shape.get(), ey.shape.get(), &simplex);
            btConvexCast::CastResult hit;
            hit.m_fraction = 1.0f;
            btTransform still = btTransform::getIdentity();
            // The same identity pose is passed as y's start and end because its motion is already
            // contained in r0 and r1. A false result means no meeting within the step.
            if (!cast.calcTimeOfImpact(r0, r1, still, still, hit)) continue;
            float t = static_cast<float>(hit.m_fraction);
            // The fraction is a share of the step, so both shapes are placed where they stood at
            // that moment. The hit comes back in y's frame and needs yt to leave it.
            btTransform yt = lerpPose(y0, y1, t), xt = lerpPose(x0, x1, t);
            btVector3 point = yt * hit.m_hitPoint;
            btVector3 normal = yt.getBasis() * hit.m_normal;
            // Orient from y towards x.
            if (normal.dot(xt.getOrigin() - point) < 0) normal = -normal;
            // Report the meeting point where it lies on the body's shape now, so
            // it reads the same in the body's local space whichever side moved.
            btTransform toNow = x1 * xt.inverse();
            // Two moves in a row: toNow takes the point from x's pose at the meeting to its pose
            // at the end of the motion, and carried takes it on to where the solver left the body.
            point = carried(x, toNow * point);
            Vec3 n = fromBt((toNow.getBasis() * normal).normalized());
            Vec3 met = toWorld(point);
            // Both sides share one point with separation 0. The normal n runs from y to x, while
            // the list wants b to a: with x = 9 and y = 4, x is b, so n is negated.
            raw.push_back({a, b, met, met, x == a ? n : -n, 0.0f, true});
        }
    }
}

void PhysicsWorld::Impl::diffContacts() {
    // After the swap previous holds the last step's pairs, less those removeCollider took out, and
    // current is refilled while keeping its storage.
    std::swap(previous, current);
    current.clear();
    points.clear();
    // Sorting makes each pair one run. It also leaves current sorted, because pairs are pushed in
    // run order, and the binary searches here and in deliverSide need that.
    std::sort(raw.begin(), raw.end(), rawBefore);
    for (size_t i = 0; i < raw.size();) {
        size_t end = i;
        while (end < raw.size() && raw[end].a == raw[i].a && raw[end].b == raw[i].b) ++end;
        int a = raw[i].a, b = raw[i].b;
        bool was = wasTouching(a, b);
        size_t manifoldBegin = i;
        while (manifoldBegin < end && raw[manifoldBegin].swept) ++manifoldBegin;
        bool swept = manifoldBegin > i;
        // Without manifold points the 1.0 stands in as a separation too large to count as
        // touching.
        float deepest = manifoldBegin < end ? raw[end - 1].separation : 1.0f;
        // A gap of 0.003 starts a contact. A gap of 0.01 does not, yet it keeps one that already
        // exists.
        bool touching = swept || (was ? manifoldBegin < end : deepest <= kEnterSeparation);
        if (touching) {
            ContactPair p;
            p.a = a;
            p.b = b;
            // Generations let deliverSide notice that a slot was removed or reused after this
            // moment.
            p.genA = colliders[static_cast<size_t>(a)].generation;
            p.genB = colliders[static_cast<size_t>(b)].generation;
            p.trigger = isTrigger(a) || isTrigger(b);
            // A new contact starts where the shapes first met; later steps report the manifold.
            size_t from = (!was && swept) ? i : manifoldBegin, to = (!was && swept) ? manifoldBegin : end;
            // Happens when an old contact has only swept points this step: the manifold range is
            // empty, so the whole run is reported instead.
            if (from == to) from = i, to = end;
            // An offset rather than a pointer, since points may reallocate while later pairs are
            // added.
            p.pointBegin = static_cast<int>(points.size());
            for (size_t k = from; k < to; ++k) points.push_back(raw[k]);
            p.pointCount = static_cast<int>(points.size()) - p.pointBegin;
            current.push_back(p);
        }
        i = end;
    }
    // Enters first, then stays, then exits: a body crossing from one piece of
    // ground to the next hears of the new piece before losing the old one.
    events.clear();
    for (const ContactPair& p : current)
        if (!wasTouching(p.a, p.b)) events.push_back({PendingEvent::Enter, p});
    for (const ContactPair& p : current)
        if (!p.trigger && wasTouching(p.a, p.b)) events.push_back({PendingEvent::Stay, p});
    for (const ContactPair& p : previous)
        if (!std::binary_search(current.begin(), current.end(), p)) events.push_back({PendingEvent::Exit, p});
    // The collider pointers are taken before any hook runs, because an exit must still name the
    // other collider after its slot has changed hands. Starting or ending a solid contact also
    // wakes the bodies on both sides.
    for (PendingEvent& ev : events) {
        ev.colliderA = colliders[static_cast<size_t>(ev.pair.a)].collider;
        ev.colliderB = colliders[static_cast<size_t>(ev.pair.b)].collider;
        if (ev.kind == PendingEvent::Stay || ev.pair.trigger) continue;
        for (int s : {ev.pair.a, ev.pair.b})
            if (RigidBody* rb = bodyOf(s); rb && rb->isSleeping()) rb->wakeUp();
    }
}

// ---- delivery -------------------------------------------------------------------

void PhysicsWorld::Impl::deliverEvents() {
    delivering = true;
    // Walks by index and copies the event, so no reference into the list is held while hooks run.
    for (size_t i = 0; i < events.size(); ++i) {
        PendingEvent ev = events[i];
        deliver(ev);
    }
    delivering = false;
}

// Each side checks for itself whether it may still be called, so a hook on side a that removes b
// silences b's call.
void PhysicsWorld::Impl::deliver(const PendingEvent& ev) {
    deliverSide(ev, true);
    deliverSide(ev, false);
}

// Calls the hooks of one side. Enter and stay need both colliders alive and the pair still in
// current; exit needs only the receiver, which is how removeCollider can report a collider already
// taken out.
void PhysicsWorld::Impl::deliverSide(const PendingEvent& ev, bool sideA) {
    int self = sideA ? ev.pair.a : ev.pair.b, other = sideA ? ev.pair.b : ev.pair.a;
    uint32_t selfGen = sideA ? ev.pair.genA : ev.pair.genB, otherGen = sideA ? ev.pair.genB : ev.pair.genA;
    const ColliderEntry& es = colliders[static_cast<size_t>(self)];
    if (!es.live() || es.generation != selfGen) return;  // the receiver went away
    bool otherLive = colliders[static_cast<size_t>(other)].live() && colliders[static_cast<size_t>(other)].generation == otherGen;
    if (ev.kind != PendingEvent::Exit && (!otherLive || !std::binary_search(current.begin(), current.end(), ev.pair)))
        return;  // ended while earlier hooks ran
    Collider& me = *es.collider;
    // Taken from the event, since the other slot may be empty or hold a different collider by now.
    Collider& them = *(sideA ? ev.colliderB : ev.colliderA);
    RigidBody* myBody = bodyOf(self);
    RigidBody* theirBody = otherLive ? bodyOf(other) : nullptr;

    Collision collision;
    if (!ev.pair.trigger) {
        collision.collider = &them;
        collision.thisCollider = &me;
        collision.rigidBody = theirBody;
        // A missing body counts as velocity zero: falling at -5 on y onto static ground gives a
        // relative velocity of +5 on y.
        Vec3 mine = myBody ? myBody->velocity() : Vec3{}, theirs = theirBody ? theirBody->velocity() : Vec3{};
        collision.relativeVelocity = theirs - mine;
        if (ev.kind != PendingEvent::Exit) {
            // The span handed to hooks points into this shared buffer, so it is valid only during
            // the calls. Exits sent from removeCollider inside a hook do not touch the buffer.
            scratch.clear();
            for (int k = 0; k < ev.pair.pointCount; ++k) {
                const RawContact& rc = points[static_cast<size_t>(ev.pair.pointBegin + k)];
                ContactPoint cp;
                cp.point = sideA ? rc.onA : rc.onB;
                cp.normal = sideA ? rc.normal : -rc.normal;
                cp.separation = rc.separation;
                cp.thisCollider = &me;
                cp.otherCollider = &them;
                scratch.push_back(cp);
            }
            collision.contacts = std::span<const ContactPoint>(scratch.data(), scratch.size());
        }
    }
    // The collider's own object hears first, then the body's object, unless they are the same one,
    // which would be called twice.
    SceneObject* receivers[2] = {&me.object(), myBody && &myBody->object() != &me.object() ? &myBody->object() : nullptr};
    for (SceneObject* obj : receivers) {
        if (!obj) continue;
        // The size is read again on every round because a hook may add or remove components. The
        // entry is looked up again too, since a new collider can move the table.
        for (size_t i = 0; i < obj->components().size(); ++i) {
            const ColliderEntry& now = colliders[static_cast<size_t>(self)];
            if (!now.live() || now.generation != selfGen) return;  // a hook removed it
            Component* c = obj->components()[i].get();
            if (!c->isActiveAndEnabled()) continue;
            if (ev.pair.trigger) {
                if (ev.kind == PendingEvent::Enter) c->onTriggerEnter(them);
                else if (ev.kind == PendingEvent::Exit) c->onTriggerExit(them);
            } else if (ev.kind == PendingEvent::Enter) {
                c->onCollisionEnter(collision);
            } else if (ev.kind == PendingEvent::Stay) {
                c->onCollisionStay(collision);
            } else {
                c->onCollisionExit(collision);
            }
        }
    }
}

}  // namespace engine
