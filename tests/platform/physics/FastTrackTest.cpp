// A track moved by its transforms at 2.5 units per frame (60 fps frames over
// 50 Hz steps, so up to 5 units between two steps) must not slip a 1-unit
// trigger or box past a body standing still.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

enum class HeroShape { Box, Capsule, Sphere };

struct TrackCase {
    const char* name;
    bool movingFrame;   // the track also moves the physics frame with it
    float unitsPerFrame;
    HeroShape shape = HeroShape::Box;
};

class FastTrack : public PhysicsFixture, public ::testing::WithParamInterface<TrackCase> {
protected:
    // A 1 x 2 x 1 hero (the sphere: 1 across) standing at the origin.
    SceneObject& makeHero() {
        if (GetParam().shape == HeroShape::Box) return bodyWithChildBox("hero", {0, 1, 0}, {1, 2, 1});
        SceneObject& o = world.createObject("hero");
        o.transform().setPosition({0, 1, 0});
        o.addComponent<RigidBody>().setUseGravity(false);
        SceneObject& c = world.createObject("collider", &o);
        if (GetParam().shape == HeroShape::Capsule) {
            auto& cap = c.addComponent<CapsuleCollider>();
            cap.setRadius(0.5f);
            cap.setHeight(2.0f);
        } else {
            c.addComponent<SphereCollider>().setRadius(0.5f);
        }
        o.addComponent<ContactLog>();
        return o;
    }
    void runTrack(std::vector<SceneObject*> pieces, int frameCount) {
        float d = GetParam().unitsPerFrame;
        for (int i = 0; i < frameCount; ++i) {
            for (SceneObject* p : pieces) p->transform().translate({0, 0, -d});
            if (GetParam().movingFrame) physics.moveFrame({0, 0, -d});
            world.advanceFrame(1.0 / 60);
        }
    }
};

TEST_P(FastTrack, ThinTriggerAndBoxAreEachMetOnce) {
    SceneObject& hero = makeHero();
    SceneObject& root = world.createObject("track");
    SceneObject& coin = box("coin", {0, 1, 31.3f}, {1, 1, 1}, true, &root);
    SceneObject& wall = box("wall", {0, 1, 62.1f}, {3, 3, 1}, false, &root);
    runTrack({&coin, &wall}, static_cast<int>(150 / GetParam().unitsPerFrame));

    auto& log = *hero.getComponent<ContactLog>();
    EXPECT_EQ(log.count("tenter:coin"), 1);
    EXPECT_EQ(log.count("texit:coin"), 1);
    EXPECT_EQ(log.count("enter:wall"), 1);
    EXPECT_EQ(log.count("exit:wall"), 1);
    // The wall came from +z: the contact lies on the hero's front face (within
    // the depth the slowest case reaches before its step sees it).
    ASSERT_FALSE(log.lastEnterPoints.empty());
    Vec3 local = log.lastEnterLocal;
    EXPECT_NEAR(local.z, 0.5f, 0.2f);
    EXPECT_NEAR(local.x, 0.0f, 0.1f);
    EXPECT_LT(log.lastEnterPoints.back().normal.z, -0.9f);  // pushes the hero back (-z)
    // The hero is held where the game put it.
    EXPECT_NEAR(hero.transform().position().z, 0.0f, 1e-3f);
}

TEST_P(FastTrack, ObstacleBesideTheLaneIsNotTouched) {
    SceneObject& hero = makeHero();
    SceneObject& train = box("train", {5, 1, 40}, {2, 3, 1});
    runTrack({&train}, static_cast<int>(100 / GetParam().unitsPerFrame));
    EXPECT_TRUE(hero.getComponent<ContactLog>()->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Speeds, FastTrack,
                         ::testing::Values(TrackCase{"MovedColliders", false, 2.5f}, TrackCase{"MovingFrame", true, 2.5f},
                                           TrackCase{"SlowFrame", true, 0.3f},
                                           TrackCase{"CapsuleHero", true, 2.5f, HeroShape::Capsule},
                                           TrackCase{"SphereHero", false, 2.5f, HeroShape::Sphere}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
