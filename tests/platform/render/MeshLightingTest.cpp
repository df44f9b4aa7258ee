// Lighting of scaled meshes, and which meshes a camera draws at all.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderScene.h"
#include "support/OffscreenRenderer.h"

using namespace engine;

namespace {
// A ramp stretched by its object's scale must be lit like the same ramp built
// at that size: the slope's normal follows the inverse of the scale.
class StretchedRamp : public ::testing::Test {
protected:
    void SetUp() override {
        if (!screen.open(world, 200, 200)) GTEST_SKIP() << "no OpenGL context on this machine";
        SceneObject& cam = world.createObject("Camera");
        cam.transform().setPosition({0, 6, 0});
        cam.transform().setEuler({90, 0, 0});
        cam.addComponent<Camera>().clear = ClearMode::Color;
        world.createObject("Sun").addComponent<DirectionalLight>().transform().setEuler({30, 0, 0});
        auto material = Material::make({0.4f, 0.4f, 0.4f, 1});
        SceneObject& built = world.createObject("Built");
        built.transform().setPosition({-1, 0, 0});
        built.addComponent<MeshRenderer>(primitives::wedge({1, 1, 3}), material);
        SceneObject& scaled = world.createObject("Scaled");
        scaled.transform().setPosition({1, 0, 0});
        scaled.transform().setLocalScale({1, 1, 3});
        scaled.addComponent<MeshRenderer>(primitives::wedge({1, 1, 1}), material);
    }
    World world;
    testing_support::OffscreenRenderer screen;
};

TEST_F(StretchedRamp, IsLitLikeTheRampBuiltAtThatSize) {
    Picture p = screen.frame(world);
    // Seen from above, the two slopes lie left and right of the middle.
    Color built = p.pixel(100 - 29, 100), scaled = p.pixel(100 + 29, 100);
    EXPECT_GT(built.r, 0.2f);
    EXPECT_NEAR(scaled.r, built.r, 0.02f);
}

}  // namespace

namespace {
// Renderers a camera cannot see are not drawn at all; a bent world still draws
// what the bend brings into view.
class Culling : public ::testing::Test {
protected:
    void SetUp() override {
        if (!screen.open(world, 200, 200)) GTEST_SKIP() << "no OpenGL context on this machine";
        world.createObject("Camera").addComponent<Camera>().farClip = 100;
    }
    MeshRenderer& add(Vec3 at) {
        SceneObject& o = world.createObject("Box");
        o.transform().setPosition(at);
        return o.addComponent<MeshRenderer>(box, material);
    }
    int drawn() {
        screen.frame(world);
        return screen.renderer->stats().meshesInView;
    }
    int drawCalls() {
        screen.frame(world);
        return screen.renderer->stats().meshDrawCalls;
    }
    World world;
    testing_support::OffscreenRenderer screen;
    std::shared_ptr<Mesh> box = primitives::box({1, 1, 1});
    std::shared_ptr<Material> material = Material::make({1, 1, 1, 1});
};

TEST_F(Culling, SkipsWhatIsBehindBeyondOrBesideTheView) {
    add({0, 0, 10});
    add({0, 0, -10});
    add({0, 0, 150});
    add({60, 0, 20});
    EXPECT_EQ(drawn(), 1);
}

// A caster out of sight still throws its shadow into view; one whose shadow
// falls out of sight too is left out of the shadow pass.
TEST_F(Culling, KeepsTheShadowsThatFallIntoView) {
    SceneObject& cam = *world.find("Camera");
    cam.transform().setPosition({0, 5, 0});
    cam.transform().setEuler({30, 0, 0});
    world.createObject("Sun").addComponent<DirectionalLight>().transform().setEuler({45, 0, 0});
    // Above and behind the camera; the light carries its shadow 12 units forward onto the ground.
    MeshRenderer& near = add({0, 12, -4});
    near.castShadow = true;
    EXPECT_EQ(drawn(), 0);
    EXPECT_EQ(drawCalls(), 1) << "the shadow of the caster out of sight";
    near.castShadow = false;
    add({0, 12, -60}).castShadow = true;
    EXPECT_EQ(drawCalls(), 0) << "a shadow behind the camera";
}

// Materials differing only in colour share one instanced call, and each
// instance keeps its own colour and glow.
using Batching = Culling;
TEST_F(Batching, MeshesInDifferentColoursShareACallAndKeepTheirColours) {
    RenderScene::of(world).settings().fog.enabled = false;
    auto red = Material::make({1, 0, 0, 1}), blue = Material::make({0, 0, 1, 1});
    blue->setFloat("_Emission", 1);
    add({-1.2f, 0, 5}).material = red;
    add({1.2f, 0, 5}).material = blue;
    Picture frame = screen.frame(world);
    EXPECT_EQ(screen.renderer->stats().meshDrawCalls, 1);
    Color left = frame.pixel(70, 100), right = frame.pixel(130, 100);
    EXPECT_NEAR(left.r, 0.45f, 0.02f) << "red, in the ambient light only";
    EXPECT_LT(left.b, 0.02f);
    EXPECT_NEAR(right.b, 1.0f, 0.02f) << "blue, glowing at full strength";
    EXPECT_LT(right.r, 0.02f);
}

TEST_F(Culling, KeepsWhatTheBendBringsIntoView) {
    add({-25, 0, 40});
    EXPECT_EQ(drawn(), 0);
    // 0.001 * 20 * 40^2 = 32 units to the right: back in the middle of the view.
    RenderScene::of(world).settings().curvedWorld = {true, 20, 0, 0, 0};
    EXPECT_EQ(drawn(), 1);
}
}  // namespace
