/*
 * Checks the arithmetic behind render settings, cameras, materials and view culling without
 * opening a window or a renderer. Most tests build a small value such as a fog or a view volume
 * and compare its answers with numbers worked out by hand. The others go through a World, whose
 * RenderScene holds the settings that components write and that a renderer would read.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/CurveController.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ViewVolume.h"
#include "platform/render/Material.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {
TEST(Fog, IsLinearBetweenStartAndEnd) {
    Fog fog{true, 70, 130, {}};
    EXPECT_FLOAT_EQ(fog.visibility(10), 1);
    // Halfway through the fog: (130 - 100) / (130 - 70) = 0.5.
    EXPECT_FLOAT_EQ(fog.visibility(100), 0.5f);
    EXPECT_FLOAT_EQ(fog.visibility(500), 0);
    fog.end = 70;
    EXPECT_FLOAT_EQ(fog.visibility(69), 1) << "a fog without depth is a wall, not a division by zero";
    EXPECT_FLOAT_EQ(fog.visibility(71), 0);
    fog.enabled = false;
    EXPECT_FLOAT_EQ(fog.visibility(500), 1);
}

// Each axis has its own bias. At z = 120 the x bend starts 110 units back and gives 2 * 0.001 *
// 110^2 = 24.2, the y bend starts 100 units back and gives -10. Depth itself stays as it was.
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
    // A reference to the live settings, so the last check sees the change made by setActive
    // without another frame.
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
    // Dividing by w gives the position across the view, where 1 is the right edge. In perspective
    // a point ten times as far away lands ten times nearer the middle, so the factor 5 below
    // leaves ample room.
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
    // Starts with the wrong size and non-zero bytes, so the test proves that the buffer is both
    // resized to 60 * 80 * 3 and overwritten. A negative width must leave it empty.
    std::vector<uint8_t> rgb(5, 7);
    EXPECT_FALSE(RenderScene::of(world).readPixels(*texture, 0, 0, 60, 80, rgb));
    EXPECT_EQ(rgb, std::vector<uint8_t>(60 * 80 * 3, 0));
    EXPECT_FALSE(RenderScene::of(world).readPixels(*texture, 0, 0, -1, 80, rgb));
    EXPECT_TRUE(rgb.empty());
}

TEST(Material, KeepsNamedFloatsAndCopiesThemIntoANewIdentity) {
    Material m({1, 0, 0, 1});
    // A name that was never set yields the caller's fallback; setting it twice keeps the later
    // value.
    EXPECT_FLOAT_EQ(m.getFloat("_Emission", 0.25f), 0.25f);
    m.setFloat("_Emission", 0.5f);
    m.setFloat("_Emission", 0.75f);
    Material copy(m);
    EXPECT_FLOAT_EQ(copy.getFloat("_Emission"), 0.75f);
    EXPECT_NE(copy.id(), m.id()) << "a copy is batched apart from its original";
}

}  // namespace

namespace {
struct VolumeCase {
    const char* name;
    Vec3 centre;
    float radius;
    bool visible;
};

class ViewVolumeTest : public ::testing::TestWithParam<VolumeCase> {};

// 90 degrees both ways, so the side planes are x = z and y = z.
TEST_P(ViewVolumeTest, CullsOnlyWhatIsSurelyOutside) {
    // A perspective volume with slope 1 both ways, near plane 1 and far plane 100.
    ViewVolume v{false, 1, 1, 1, 100};
    EXPECT_EQ(v.mayContain(GetParam().centre, GetParam().radius), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(Spheres, ViewVolumeTest, ::testing::Values(
    VolumeCase{"ahead", {0, 0, 10}, 1, true},
    VolumeCase{"behind", {0, 0, -5}, 1, false},
    VolumeCase{"straddling_the_near_plane", {0, 0, 0.5f}, 1, true},
    VolumeCase{"beyond_the_far_plane", {0, 0, 102}, 1, false},
    VolumeCase{"reaching_back_over_the_far_plane", {0, 0, 100.5f}, 1, true},
    VolumeCase{"far_right", {20, 0, 10}, 1, false},
    VolumeCase{"touching_the_right_side", {10.5f, 0, 10}, 1, true},
    VolumeCase{"below", {0, -15, 10}, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Half extents of 2 across and 3 up, the same at every depth: 2.5 - 1 still reaches inside 2,
// while 3.5 - 1 and 4.5 - 1 stay beyond their limits.
TEST(ViewVolume, ParallelViewsCullByExtent) {
    ViewVolume v{true, 2, 3, 0.3f, 50};
    EXPECT_TRUE(v.mayContain({2.5f, 0, 40}, 1));
    EXPECT_FALSE(v.mayContain({3.5f, 0, 40}, 1));
    EXPECT_FALSE(v.mayContain({0, 4.5f, 1}, 1));
}

TEST(CurvedWorld, StretchGrowsWithTheBendAndTheDistance) {
    CurvedWorld c{true, 2, -1, 10, 20};
    EXPECT_FLOAT_EQ(c.stretch(5), 1);
    // The slope of the bend curve: 100 units beyond the x bias this is 1 + 0.4. The weaker y bend,
    // with a slope of 0.18 here, adds nothing.
    EXPECT_FLOAT_EQ(c.stretch(110), 1 + 2 * 0.001f * 2 * 100);
    c.enabled = false;
    EXPECT_FLOAT_EQ(c.stretch(110), 1);
}
}  // namespace
