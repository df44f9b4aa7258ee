// Ray casts, sphere overlaps, bounds, layers and local-space conversion.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// The shared scene has the ground's top at y = 0 and a hero on it at the origin. Along +z at
// height 2 follow a trigger pickup (z 1.5 to 2.5) and a solid crate (z 4.5 to 5.5). The expected
// distances in the tests come from these faces.
class Queries : public PhysicsFixture {
protected:
    void SetUp() override {
        // Ground and crate get layers of their own so that the masks below can pick out either
        // one.
        Layers::define(8, "TestGround");
        Layers::define(9, "TestObstacle");
        ground = &box("ground", {0, -0.5f, 0}, {20, 1, 20});
        ground->setLayer(8);
        crate = &box("crate", {0, 2, 5}, {1, 1, 1});
        crate->setLayer(9);
        pickup = &box("pickup", {0, 2, 2}, {1, 1, 1}, true);
        hero = &bodyWithChildBox("hero", {0, 1, 0}, {1, 2, 1});
        frames(2);
    }
    // The world owns the objects. These pointers hold for one test, as each test builds its own
    // fixture.
    SceneObject* ground = nullptr;
    SceneObject* crate = nullptr;
    SceneObject* pickup = nullptr;
    SceneObject* hero = nullptr;
};

// An empty expected name means the ray must hit nothing, and distance is then ignored.
struct RayCase {
    const char* name;
    Vec3 origin, direction;
    float maxDistance;
    uint32_t mask;
    QueryTriggers triggers;
    const char* expected;  // object hit, "" for none
    float distance;
};

class RayCases : public Queries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayCases, HitsTheNearestAllowedCollider) {
    const RayCase& c = GetParam();
    auto hit = physics.raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
    if (std::string(c.expected).empty()) {
        // The message is evaluated only when the check fails, which is when hit holds a value, so
        // reading it here is valid.
        EXPECT_FALSE(hit.has_value()) << hit->object().name();
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object().name(), c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 0.01f);
}

const uint32_t kAll = Layers::kAll;
// Distances run from the origin to the near face. From z = 1 the pickup's face at 1.5 is 0.5 away
// and the crate's at 4.5 is 3.5 away, so a limit of 3 finds nothing. From z = -3 the hero's face
// at -0.5 is 2.5 away, and the hit is named "collider" after the child that holds the box. A zero
// direction gives no hit.
INSTANTIATE_TEST_SUITE_P(
    Rays, RayCases,
    ::testing::Values(
        // From inside the hero: its own collider is skipped, the ground below is found.
        RayCase{"DownFromInsideBody", {0, 1, 0}, {0, -1, 0}, PhysicsWorld::kUnlimited, kAll, QueryTriggers::Ignore, "ground", 1.0f},
        RayCase{"TriggerSkippedByDefault", {0, 1.5f, -3}, {0, 0, 1}, PhysicsWorld::kUnlimited, kAll, QueryTriggers::Ignore, "collider", 2.5f},
        RayCase{"TriggerWhenAsked", {0, 2, 1}, {0, 0, 1}, PhysicsWorld::kUnlimited, kAll, QueryTriggers::Collide, "pickup", 0.5f},
        RayCase{"MaskSkipsObstacles", {0, 2, 1}, {0, 0, 1}, PhysicsWorld::kUnlimited, ~Layers::bit(9), QueryTriggers::Ignore, "", 0},
        RayCase{"MaskKeepsObstacles", {0, 2, 1}, {0, 0, 1}, PhysicsWorld::kUnlimited, Layers::bit(9), QueryTriggers::Ignore, "crate", 3.5f},
        RayCase{"TooShort", {0, 2, 1}, {0, 0, 1}, 3.0f, kAll, QueryTriggers::Ignore, "", 0},
        RayCase{"UpIntoNothing", {0, 1, 0}, {0, 1, 0}, PhysicsWorld::kUnlimited, kAll, QueryTriggers::Ignore, "", 0},
        RayCase{"ZeroDirection", {0, 1, 0}, {0, 0, 0}, 10.0f, kAll, QueryTriggers::Ignore, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, SphereOverlapIncludesTriggersAndFiltersByLayer) {
    std::vector<Collider*> found;
    // The crate's face is 1.5 from the centre and the pickup's 0.5, both within the radius of 2.
    // The hero's nearest edge is about 2.55 away and stays out.
    physics.overlapSphere({0, 2.5f, 3}, 2.0f, found);
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->object().name());
    EXPECT_EQ(names, (std::vector<std::string>{"crate", "pickup"}));  // creation order

    // The vector is passed in again with two entries from the call before. The query has to clear
    // it first, or the size would not be 1.
    physics.overlapSphere({0, 2.5f, 3}, 2.0f, found, Layers::kAll, QueryTriggers::Ignore);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->object().name(), "crate");

    physics.overlapSphere({0, 2.5f, 3}, 2.0f, found, Layers::bit(8));
    EXPECT_TRUE(found.empty());
    physics.overlapSphere({0, 2.5f, 3}, 3.0f, found, Layers::bit(8));
    EXPECT_EQ(found.size(), 1u);  // the ground's top is 2.5 below the centre
}

TEST_F(Queries, QueriesWorkInWorldSpaceWhenTheFrameMoved) {
    // Moves the scene 3000 units in steps of 30, with the physics frame alongside. The hero is
    // left behind at the origin.
    for (int i = 0; i < 100; ++i) {
        for (SceneObject* o : {ground, crate, pickup}) o->transform().translate({0, 0, -30.0f});
        physics.moveFrame({0, 0, -30.0f});
        frames(1);
    }
    Vec3 far = crate->transform().position();  // z = 5 - 3000: the frame re-centred on the way
    // An origin that had never been reset would stand at -3000.
    EXPECT_GT(physics.frameOrigin().z, -2048.0f);
    // Starts 3 units in front of the crate's centre in world coordinates. The hit point must come
    // back in world space too, on the face half a unit before the centre.
    auto hit = physics.raycast(far + Vec3{0, 0, -3}, {0, 0, 1}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object().name(), "crate");
    EXPECT_NEAR(hit->point.z, far.z - 0.5f, 0.01f);
}

TEST_F(Queries, BoundsFollowScaleAndContainPoints) {
    // A unit box scaled by 2 and 4 reaches 1 in x and 2 in z around (0, 2, 5), so z = 6.9 is
    // inside and x = 1.1 is not. No frame runs in between, so bounds() must use the current
    // transform.
    crate->transform().setLocalScale({2, 1, 4});
    Bounds b = crate->getComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(b.extents.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.extents.z, 2.0f, 1e-5f);
    EXPECT_TRUE(b.contains({0.9f, 2, 6.9f}));
    EXPECT_FALSE(b.contains({1.1f, 2, 5}));
}

TEST_F(Queries, LayersThatDoNotCollideLetABodyFallThrough) {
    SceneObject& ball = bodyWithChildBox("ball", {5, 3, 0}, {1, 1, 1}, true);
    // The layer is set on the child because that is the object with the collider.
    ball.child(0)->setLayer(9);
    physics.setLayerCollision(8, 9, false);
    // Set as (8, 9) and asked as (9, 8): the pair has no order.
    EXPECT_FALSE(physics.layersCollide(9, 8));
    frames(90);
    // Resting on the ground would leave the ball at y = 0.5, so below -1 it has gone through.
    EXPECT_LT(ball.transform().position().y, -1.0f);
    EXPECT_TRUE(ball.getComponent<ContactLog>()->calls.empty());
}

// A rolling character squashes its collider object to half height; contact
// points read in that object's local space must be in its own (squashed) units.
TEST_F(Queries, LandingPointInSquashedColliderSpace) {
    SceneObject& roller = bodyWithChildBox("roller", {6, 2, 0}, {1, 1, 1}, true);
    SceneObject& col = *roller.child(0);
    col.transform().setLocalScale({1, 0.5f, 1});
    // Half height with the centre at 0.25 puts the bottom at 0.25 - 0.25 = 0, level with the
    // roller's own origin. That is why the roller comes to rest at y = 0 in the last check.
    col.transform().setLocalPosition({0, 0.25f, 0});
    frames(90);
    auto& log = *roller.getComponent<ContactLog>();
    ASSERT_EQ(log.count("enter:ground"), 1);
    ASSERT_FALSE(log.lastEnterPoints.empty());
    for (size_t i = 1; i < log.lastEnterPoints.size(); ++i)
        EXPECT_GE(log.lastEnterPoints[i - 1].separation, log.lastEnterPoints[i].separation);  // deepest last
    const ContactPoint& last = log.lastEnterPoints.back();
    // On the bottom face: a quarter unit below the centre in world units, -0.5 in the object's own.
    EXPECT_NEAR(log.lastEnterLocal.y, -0.5f, 0.02f);
    EXPECT_GT(last.normal.y, 0.9f);
    EXPECT_NEAR(roller.transform().position().y, 0.0f, 0.05f);
}

TEST_F(Queries, KinematicBodyFollowsItsTransformAndPushes) {
    SceneObject& pusher = bodyWithChildBox("pusher", {-5, 0.5f, 0}, {1, 1, 1});
    // A kinematic body goes where its transform is put, so 60 moves of 0.05 take it from -5 to
    // exactly -2 in spite of the crate in its way.
    pusher.getComponent<RigidBody>()->setKinematic(true);
    SceneObject& crateBody = bodyWithChildBox("movable", {-3, 0.5f, 0}, {1, 1, 1});
    for (int i = 0; i < 60; ++i) {
        pusher.transform().translate({0.05f, 0, 0});
        frames(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, -2.0f, 1e-4f);
    // Both boxes are 1 wide, so the pushed one must end about 1 ahead of the pusher. The 0.9
    // allows for a slight overlap.
    EXPECT_GT(crateBody.transform().position().x, -2.0f + 0.9f);
    EXPECT_GE(crateBody.getComponent<ContactLog>()->count("enter:collider"), 1);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// The comments on kind give the unscaled sizes, and extents is what remains after scale is
// applied.
struct ShapeCase {
    const char* name;
    int kind;          // 0 box 1 x 2 x 3, 1 sphere r 0.5, 2 capsule r 0.5 h 2 along y
    Vec3 scale;
    Vec3 extents;      // expected world half sizes
};

class ScaledShapes : public PhysicsFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ScaledShapes, BoundsAndRaysUseTheScaledShape) {
    const ShapeCase& c = GetParam();
    SceneObject& parent = world.createObject("parent");
    // The scale is split, x on the parent and y and z on the object, so the right size comes out
    // only if the whole chain of parents counts.
    parent.transform().setLocalScale({c.scale.x, 1, 1});
    SceneObject& o = world.createObject("shape", &parent);
    o.transform().setLocalScale({1, c.scale.y, c.scale.z});
    o.transform().setPosition({0, 5, 0});
    Collider* col = nullptr;
    if (c.kind == 0) {
        auto& b = o.addComponent<BoxCollider>();
        b.setSize({1, 2, 3});
        col = &b;
    } else if (c.kind == 1) {
        // The sphere and the capsule keep their default sizes, which the expected extents depend
        // on.
        col = &o.addComponent<SphereCollider>();
    } else {
        col = &o.addComponent<CapsuleCollider>();
    }
    Bounds b = col->bounds();
    EXPECT_NEAR(b.extents.x, c.extents.x, 1e-4f);
    EXPECT_NEAR(b.extents.y, c.extents.y, 1e-4f);
    EXPECT_NEAR(b.extents.z, c.extents.z, 1e-4f);
    // Rays from outside along each axis stop at the scaled surface.
    for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
        // Starts 20 units from the centre, so the distance is 20 minus the half size on that axis:
        // for the box along x, 20 - 1 = 19. No frame has run since the collider was added, so the
        // query must already know about it.
        Vec3 start = Vec3{0, 5, 0} - axis * 20.0f;
        auto hit = physics.raycast(start, axis, 40.0f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->distance, 20.0f - dot(axis, b.extents), 0.02f);
        EXPECT_NEAR(dot(hit->normal, axis), -1.0f, 1e-3f);
        EXPECT_EQ(hit->collider, col);
    }
}

// A sphere stays round and takes the largest scale: 0.5 * 3 = 1.5. The squashed capsule has height
// 2 * 0.5 = 1 and radius 0.5, which leaves a plain sphere. The stretched one has radius 0.5 * 2 =
// 1 and half height 2.
INSTANTIATE_TEST_SUITE_P(Kinds, ScaledShapes,
                         ::testing::Values(ShapeCase{"Box", 0, {2, 1, 0.5f}, {1, 1, 0.75f}},
                                           ShapeCase{"SphereTakesLargestScale", 1, {1, 3, 1}, {1.5f, 1.5f, 1.5f}},
                                           ShapeCase{"CapsuleSquashed", 2, {1, 0.5f, 1}, {0.5f, 0.5f, 0.5f}},
                                           ShapeCase{"CapsuleStretched", 2, {2, 2, 1}, {1, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A character changing lane into an obstacle beside it: the contact lies on
// its side in its collider's local x, as side hits are told from front hits.
TEST_F(Queries, SideHitReadsAsSideInLocalSpace) {
    // The wall's near face is at x = 1.5 and the hero's side at 0.5, so they meet after about 20
    // of the 40 moves. The remaining moves press against the wall and must not cause a second
    // enter.
    SceneObject& wall = box("wall", {2.0f, 1, 0}, {1, 2, 4});
    for (int f = 0; f < 40; ++f) {
        hero->transform().translate({0.05f, 0, 0});
        frames(1);
    }
    auto& log = *hero->getComponent<ContactLog>();
    ASSERT_EQ(log.count("enter:wall"), 1);
    EXPECT_NEAR(log.lastEnterLocal.x, 0.5f, 0.05f);
    EXPECT_GT(log.lastEnterLocal.y, -0.4f);
    // The normal points from the wall towards the hero, here along -x.
    EXPECT_LT(log.lastEnterPoints.back().normal.x, -0.9f);
    (void)wall;
}

}  // namespace
}  // namespace physics_test
