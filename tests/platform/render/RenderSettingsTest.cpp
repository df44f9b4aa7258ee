#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/CurveController.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Material.h"
#include "platform/scene/World.h"
#include "platform/ui/VertexGradient.h"

using namespace engine;

namespace {
TEST(Fog, IsLinearBetweenStartAndEnd) {
    Fog fog{true, 70, 130, {}};
    EXPECT_FLOAT_EQ(fog.visibility(10), 1);
    EXPECT_FLOAT_EQ(fog.visibility(100), 0.5f);
    EXPECT_FLOAT_EQ(fog.visibility(500), 0);
    fog.end = 70;
    EXPECT_FLOAT_EQ(fog.visibility(69), 1) << "a fog without depth is a wall, not a division by zero";
    EXPECT_FLOAT_EQ(fog.visibility(71), 0);
    fog.enabled = false;
    EXPECT_FLOAT_EQ(fog.visibility(500), 1);
}

TEST(CurvedWorld, BendsWithTheSquareOfTheDistanceBeyondTheBias) {
    CurvedWorld c{true, 2, -1, 10, 20};
    EXPECT_EQ(c.bend({1, 1, 5}), (Vec3{1, 1, 5})) << "nearer than both biases nothing moves";
    Vec3 far = c.bend({0, 0, 120});
    EXPECT_NEAR(far.x, 2 * 0.001f * 110 * 110, 1e-3f);
    EXPECT_NEAR(far.y, -1 * 0.001f * 100 * 100, 1e-3f);
    EXPECT_FLOAT_EQ(far.z, 120);
    c.enabled = false;
    EXPECT_EQ(c.bend({0, 0, 120}), (Vec3{0, 0, 120}));
}

TEST(CurveController, BendsWhileItsObjectIsActive) {
    World world;
    SceneObject& o = world.createObject("Curve");
    auto& c = o.addComponent<CurveController>();
    c.bendX = 1.5f;
    c.biasY = 4;
    world.advanceFrame(1.0 / 60);
    const CurvedWorld& bend = RenderScene::of(world).settings().curvedWorld;
    EXPECT_TRUE(bend.enabled);
    EXPECT_FLOAT_EQ(bend.bendX, 1.5f);
    EXPECT_FLOAT_EQ(bend.biasY, 4);
    o.setActive(false);
    EXPECT_FALSE(bend.enabled) << "switching the object off straightens the world at once";
}

TEST(Camera, ProjectsInPerspectiveOrInParallel) {
    World world;
    auto& cam = world.createObject("Camera").addComponent<Camera>();
    auto screenX = [&](Vec3 p) {
        Vec4 c = cam.projection(0.5f).transform({p.x, p.y, p.z, 1});
        return c.x / c.w;
    };
    EXPECT_GT(screenX({1, 0, 5}), screenX({1, 0, 50}) * 5) << "perspective: far things look smaller";
    cam.orthographic = true;
    cam.orthographicSize = 2;
    EXPECT_NEAR(screenX({1, 0, 5}), screenX({1, 0, 50}), 1e-5f);
    EXPECT_NEAR(screenX({1, 0, 5}), 1.0f, 1e-5f) << "half a view height of 2 at aspect 0.5 is one unit";
}

TEST(ReadPixels, WithoutARendererGivesBlackAndSaysSo) {
    World world;
    auto texture = RenderTexture::make(60, 80);
    std::vector<uint8_t> rgb(5, 7);
    EXPECT_FALSE(RenderScene::of(world).readPixels(*texture, 0, 0, 60, 80, rgb));
    EXPECT_EQ(rgb, std::vector<uint8_t>(60 * 80 * 3, 0));
    EXPECT_FALSE(RenderScene::of(world).readPixels(*texture, 0, 0, -1, 80, rgb));
    EXPECT_TRUE(rgb.empty());
}

TEST(Material, KeepsNamedFloatsAndCopiesThemIntoANewIdentity) {
    Material m({1, 0, 0, 1});
    EXPECT_FLOAT_EQ(m.getFloat("_Emission", 0.25f), 0.25f);
    m.setFloat("_Emission", 0.5f);
    m.setFloat("_Emission", 0.75f);
    Material copy(m);
    EXPECT_FLOAT_EQ(copy.getFloat("_Emission"), 0.75f);
    EXPECT_NE(copy.id(), m.id()) << "a copy is batched apart from its original";
}

struct GradientCase {
    VertexGradient::Axis axis;
    float offset;
    Color low, high;  // expected at the lowest and highest vertex
};

class GradientTest : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientTest, BlendsFromEndToStartAlongTheAxis) {
    World world;
    auto& g = world.createObject("Title").addComponent<VertexGradient>();
    g.axis = GetParam().axis;
    g.offset = GetParam().offset;
    g.startColor = {1, 1, 1, 1};
    g.endColor = {1, 0, 0, 1};
    std::vector<UiVertex> v{{{0, 0}, {}, {}}, {{10, 20}, {}, {}}, {{5, 10}, {}, {}}};
    g.modifyVertices(v);
    EXPECT_EQ(v[0].color, GetParam().low);
    EXPECT_EQ(v[1].color, GetParam().high);
}

INSTANTIATE_TEST_SUITE_P(Axes, GradientTest, ::testing::Values(
    GradientCase{VertexGradient::Axis::Vertical, 0, {1, 0, 0, 1}, {1, 1, 1, 1}},
    GradientCase{VertexGradient::Axis::Horizontal, 0, {1, 0, 0, 1}, {1, 1, 1, 1}},
    GradientCase{VertexGradient::Axis::Vertical, 0.5f, {1, 0, 0, 1}, {1, 0.5f, 0.5f, 1}},
    GradientCase{VertexGradient::Axis::Vertical, -2, {1, 1, 1, 1}, {1, 1, 1, 1}}));

TEST(Gradient, FlatElementTakesTheEndColourInsteadOfDividingByZero) {
    World world;
    auto& g = world.createObject("Flat").addComponent<VertexGradient>();
    std::vector<UiVertex> v{{{0, 5}, {}, {}}, {{10, 5}, {}, {}}};
    g.modifyVertices(v);
    EXPECT_EQ(v[0].color, g.endColor);
}

}  // namespace
