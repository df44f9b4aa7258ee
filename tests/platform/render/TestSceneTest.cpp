// One offscreen frame of a small scene with every piece of the renderer in it;
// each check reads pixels that only that piece can have put there.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/AllocationCounter.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderScene.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/TextureGenerator.h"
#include "platform/scene/Layers.h"
#include "platform/text/FontTextRasterizer.h"
#include "platform/text/NotoFonts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "support/OffscreenRenderer.h"
#include "support/TempDir.h"
#include "support/UiTree.h"

using namespace engine;
using testing_support::addUi;

namespace {
// These colours lie far apart, so a pixel close to one of them can be traced to a single piece of
// the scene.
constexpr Color kFog{0.85f, 0.55f, 0.75f, 1};
constexpr Color kFill{1.0f, 0.85f, 0.1f, 1};
constexpr Color kTarget{0.1f, 0.9f, 0.9f, 1};
constexpr int kHiddenLayer = 9;
constexpr int kUiLayer = 5;
constexpr Color kBadge{1.0f, 0.5f, 0.0f, 1};
constexpr Color kFence{0.6f, 0.2f, 1.0f, 1};
constexpr Color kGlow{0, 0, 0.5f, 1};

// One line in each language of the game, each in its own script.
constexpr const char* kLines[11] = {
    "SETTINGS", "PARAMÈTRES", "EINSTELLUNGEN", "AJUSTES", "DEFINIÇÕES", "НАСТРОЙКИ",
    "الإعدادات", "設定を変更", "설정 변경", "设置语言", "CÀI ĐẶT NGÔN NGỮ"};

// Sums the gaps of the three colour channels, from 0 for equal to 3 for black against white. Alpha
// is not compared.
float difference(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

// Gives each object a material of its own, so changing one object's texture, cutoff or
// transparency leaves the others alone. The object belongs to the world; the reference is for
// further setup.
SceneObject& addMesh(World& w, const char* name, std::shared_ptr<Mesh> mesh, Color c, Vec3 at) {
    SceneObject& o = w.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<MeshRenderer>(std::move(mesh), Material::make(c));
    return o;
}

// Builds the whole scene afresh for each test and leaves a finished frame in picture. Tests turn
// world points into pixels with onScreen and read them with at. A test that changes the scene must
// render again and assign picture, or at still reads the old frame.
class TestScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a graphics context the test is skipped, and the return inside the macro keeps
        // the rest of the setup from using a screen that did not open.
        if (!screen.open(world)) GTEST_SKIP() << "no OpenGL context on this machine";
        defineNotoLists(fonts);
        screen.renderer->setTextRasterizer(&text);
        // The 3D part comes first because it creates the render texture that the UI's live view
        // shows.
        build3d();
        buildUi();
        // Only the last frame is kept. The earlier ones let the particle bursts start, and they
        // come before the steady-frame test begins to count allocations.
        for (int i = 0; i < 10; ++i) picture = screen.frame(world);
        ASSERT_EQ(screen.renderer->stats().glErrors, 0) << "the driver refused a call";
        testing_support::TempDir dir;
        // Each test writes to the same name before its own changes, so the file shows the
        // unmodified scene.
        ASSERT_TRUE(writePng(picture, std::string(QUINDLE_BUILD_DIR) + "/test_scene.png"));
    }

    void build3d() {
        RenderSettings& s = RenderScene::of(world).settings();
        s.fog = {true, 25, 60, kFog};
        s.sky.horizon = kFog;
        // Bends right by 3 and down by 1, both starting 5 units from the camera. At depth 35 that
        // is 3 * 0.001 * 30 * 30 = 2.7 units right and 0.9 down.
        s.curvedWorld = {true, 3.0f, -1.0f, 5, 5};
        SceneObject& cam = world.createObject("Main Camera");
        cam.transform().setPosition({0, 3, -6});
        cam.transform().setEuler({12, 0, 0});
        camera = &cam.addComponent<Camera>();
        // Leaves out the layers of the other two cameras, so what they draw cannot reach the
        // picture through this one.
        camera->cullingMask = Layers::kAll & ~Layers::bit(kHiddenLayer) & ~Layers::bit(kUiLayer);
        SceneObject& sun = world.createObject("Sun");
        sun.transform().setEuler({50, -72, 0});  // from the upper right, a little behind the camera
        sun.addComponent<DirectionalLight>();

        // 200 long and centred at z 90, the ground runs from z -10 to 190, beyond the end of the
        // fog. It is 8 wide, so the tests that read it stay within 4 units of the middle.
        auto& ground = addMesh(world, "Ground", primitives::plane(8, 200, 4, 100), {0.55f, 0.55f, 0.55f, 1}, {0, 0, 90});
        auto& groundLook = *ground.getComponent<MeshRenderer>()->material;
        groundLook.texture = ImageTexture::make(textures::checker(64, 64, 8, {1, 1, 1, 1}, {0.75f, 0.75f, 0.75f, 1}));
        groundLook.setFloat("_TextureScale", 2);
        // The only mesh here that is told to cast a shadow. Half its height of 1.2 is 0.6, so it
        // stands on the ground, with its front face at z 3.4.
        addMesh(world, "Red box", primitives::box({1.2f, 1.2f, 1.2f}), {0.9f, 0.1f, 0.1f, 1}, {-2, 0.6f, 4})
            .getComponent<MeshRenderer>()->castShadow = true;
        addMesh(world, "Cylinder", primitives::cylinder(0.5f, 1.6f), {0.1f, 0.7f, 0.2f, 1}, {0, 0.8f, 6});
        addMesh(world, "Capsule", primitives::capsule(0.4f, 1.6f), {0.9f, 0.6f, 0.1f, 1}, {2, 0.8f, 5});
        addMesh(world, "Ramp", primitives::wedge({1.5f, 1, 3}), {0.3f, 0.3f, 0.9f, 1}, {2, 0, 12});
        SceneObject& ball = addMesh(world, "Ball", primitives::sphere(0.5f), {0.95f, 0.95f, 0.95f, 1}, {-2, 1.5f, 9});
        SceneObject& shadow = world.createObject("Ball shadow");
        // Lies directly under the ball and just above the ground, as two surfaces at the same
        // depth would flicker through each other.
        shadow.transform().setPosition({ball.transform().position().x, 0.01f, ball.transform().position().z});
        shadow.addComponent<BlobShadow>().opacity = 0.8f;
        // Far beyond the fog's end: only fog colour may be left of it.
        addMesh(world, "Far wall", primitives::box({80, 40, 1}), {0.1f, 0.1f, 0.1f, 1}, {0, 20, 90});
        // A pole to see the bend: curved world moves it right and down.
        pole = &addMesh(world, "Pole", primitives::box({1, 6, 1}), {0.05f, 0.05f, 0.05f, 1}, {0, 3, 30});
        // Stands in the middle of the main view, where it would be plain to see if the culling
        // mask let it through.
        addMesh(world, "Hidden", primitives::box({3, 3, 3}), {1, 0, 1, 1}, {0, 1.5f, 3}).setLayer(kHiddenLayer);

        SceneObject& sparks = world.createObject("Sparks");
        sparks.transform().setPosition({-1.2f, 2.5f, 3});
        auto& e = sparks.addComponent<ParticleEmitter>();
        // One burst of 60 at the start. With no gravity, a slow speed and a life of 5 seconds, the
        // sparks stay near their emitter, and their fixed size and colour let the test count
        // pixels.
        e.bursts = {{0, 60}};
        e.lifetime = 5;
        e.gravity = {};
        e.startSpeedMin = e.startSpeedMax = 0.3f;
        e.startSize = e.endSize = 0.35f;
        e.startColor = e.endColor = {0.2f, 1, 0.2f, 1};
        // Glows add to the sky behind them.
        SceneObject& glow = world.createObject("Glow");
        glow.transform().setPosition({-0.9f, 4.6f, 3});
        auto& g = glow.addComponent<ParticleEmitter>();
        // A single particle without speed stays exactly at the emitter, so the test can read the
        // pixel at its centre.
        g.bursts = {{0, 1}};
        g.lifetime = 5;
        g.gravity = {};
        g.startSpeedMin = g.startSpeedMax = 0;
        g.startSize = g.endSize = 0.6f;
        g.additive = true;
        g.startColor = g.endColor = kGlow;

        // A fence whose texture has gaps, cut out rather than blended.
        auto& fence = addMesh(world, "Fence", primitives::quad(1.6f, 0.8f), kFence, {-1.2f, 4.0f, 12});
        auto& fenceLook = *fence.getComponent<MeshRenderer>()->material;
        fenceLook.texture = ImageTexture::make(textures::stripes(64, 8, 8, {1, 1, 1, 1}, {1, 1, 1, 0}));
        // Smooth filtering would mix opaque and clear texels along the bars; unfiltered, each
        // texel is either above the cutoff of 0.5 or below it.
        fenceLook.texture->smooth = false;
        fenceLook.setFloat("_Cutoff", 0.5f);
        // Full emission keeps the bars at their own colour whatever the light, so they can be
        // matched closely.
        fenceLook.setFloat("_Emission", 1);
        // Glass in front of the cylinder.
        auto& glass = addMesh(world, "Glass", primitives::box({1.4f, 0.8f, 0.1f}), {0.1f, 0.2f, 1, 0.5f}, {0, 0.8f, 5});
        // With alpha 0.5, about half of the cylinder behind it shows through. The glass front is
        // at z 4.95, the cylinder's at 5.5.
        glass.getComponent<MeshRenderer>()->material->transparent = true;
        // A UI camera draws the UI layer over the main view, unlit.
        auto& badge = addMesh(world, "Badge", primitives::box({0.2f, 0.2f, 0.2f}), kBadge, {0.6f, 3.4f, -3});
        badge.setLayer(kUiLayer);
        badge.getComponent<MeshRenderer>()->material->setFloat("_Emission", 1);
        SceneObject& uiCam = world.createObject("UI Camera");
        // The same pose as the main camera, so onScreen, which uses the main camera, also finds
        // the badge.
        uiCam.transform().setPosition({0, 3, -6});
        uiCam.transform().setEuler({12, 0, 0});
        auto& c3 = uiCam.addComponent<Camera>();
        // The higher depth draws this camera after the main one. Clearing only the depth buffer
        // keeps the picture already drawn while letting the badge cover it.
        c3.depth = 1;
        c3.clear = ClearMode::DepthOnly;
        c3.cullingMask = Layers::bit(kUiLayer);

        // A second camera draws only the hidden layer into a 60x80 texture.
        SceneObject& rtCam = world.createObject("Texture camera");
        rtCam.transform().setPosition({0, 1.5f, -2});
        auto& c2 = rtCam.addComponent<Camera>();
        c2.clear = ClearMode::Color;
        c2.clearColor = kTarget;
        c2.cullingMask = Layers::bit(kHiddenLayer);
        // Shared by the camera that draws into it and the RawImage that shows it.
        target = RenderTexture::make(60, 80);
        c2.target = target;
    }

    void buildUi() {
        // Registered by name; the button's Image refers to it by the same string.
        SpriteLibrary::of(world).add("button", textures::roundedRect(64, 32, 10, {0.2f, 0.4f, 1, 1}));
        SceneObject& root = world.createObject("Canvas");
        root.addComponent<Canvas>();
        // Anchors are fractions of the parent with y up, and offsets count from there. Top left
        // plus (100, -100) puts the centre at pixel (100, 100) in the 480x800 picture, where y
        // runs down.
        SceneObject& fill = addUi(world, root, "Radial", {0, 1}, {100, -100}, {160, 160});
        auto& img = fill.addComponent<Image>();
        img.color = kFill;
        img.fillMethod = FillMethod::Radial360;
        img.fillAmount = 0.75f;
        SceneObject& button = addUi(world, root, "Button", {0.5f, 0}, {0, 80}, {240, 70});
        button.addComponent<Image>().sprite = "button";
        button.addComponent<Button>();
        SceneObject& label = addUi(world, button, "Label", {0.5f, 0.5f}, {0, 0}, {240, 70});
        auto& caption = label.addComponent<Text>();
        caption.setText("PLAY");
        caption.font = "A";
        caption.fontSize = 40;
        // Centred 60 left of and 70 below the top right corner, at pixel (420, 70). Its 90x120
        // size keeps the 3:4 shape of the 60x80 texture.
        SceneObject& live = addUi(world, root, "Live view", {1, 1}, {-60, -70}, {90, 120});
        live.addComponent<RawImage>().texture = target;
        for (int i = 0; i < 11; ++i) {
            // Line i is centred at pixel row 490 + 20 * i and spans columns 20 to 220. At 18 high,
            // neighbouring lines are 2 pixels apart.
            SceneObject& line = addUi(world, root, "Line", {0, 1}, {120, -490.0f - 20.0f * static_cast<float>(i)}, {200, 18});
            auto& t = line.addComponent<Text>();
            t.setText(kLines[i]);
            t.font = "B";
            t.fontSize = 16;
            t.alignment = TextAlign::MiddleLeft;
            t.color = {0.1f, 0.1f, 0.1f, 1};
            lines.push_back(&line);
        }
    }

    // Where a world point lands on screen (pixels, y down), bent or not.
    Vec2 onScreen(Vec3 world, bool bent) const {
        // The bend depends on distance from the camera, so the point goes into view space before
        // it is bent and projected.
        Vec3 v = camera->viewMatrix().transformPoint(world);
        if (bent) v = RenderScene::of(const_cast<World&>(this->world)).settings().curvedWorld.bend(v);
        Vec4 c = camera->projection(480.0f / 800.0f).transform({v.x, v.y, v.z, 1});
        // Maps -1..1 to pixels and flips y: the middle of the view, (0, 0), becomes (240, 400).
        return {(c.x / c.w * 0.5f + 0.5f) * 480, (0.5f - c.y / c.w * 0.5f) * 800};
    }
    Color at(Vec2 p) const { return picture.pixel(static_cast<int>(p.x), static_cast<int>(p.y)); }
    Color at(int x, int y) const { return picture.pixel(x, y); }
    template <class Fn>
    int count(int x0, int y0, int w, int h, Fn&& match) const {
        // Counts matching pixels in the rectangle, leaving out the right and bottom limits x0 + w
        // and y0 + h.
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += match(at(x, y)) ? 1 : 0;
        return n;
    }

    World world;
    testing_support::OffscreenRenderer screen;
    FontLibrary fonts;
    // Built from fonts and so declared after it; members are destroyed in reverse order, so the
    // fonts outlive it.
    FontTextRasterizer text{fonts};
    Camera* camera = nullptr;
    SceneObject* pole = nullptr;
    std::shared_ptr<RenderTexture> target;
    std::vector<SceneObject*> lines;
    Picture picture;
};

TEST_F(TestScene, MeshesAreLitAndFogClosesInTowardsTheFarPlane) {
    // On the front face of the red box, at z 4 - 0.6.
    Color red = at(onScreen({-2, 0.6f, 3.4f}, true));
    EXPECT_GT(red.r, 0.4f);
    EXPECT_LT(red.g, 0.2f);
    // The sunny top of the ball is brighter than its side in shade.
    EXPECT_GT(at(onScreen({-2, 1.95f, 8.9f}, true)).r, at(onScreen({-1.6f, 1.2f, 8.6f}, true)).r + 0.05f);
    EXPECT_LT(difference(at(onScreen({-10, 25, 89.5f}, true)), kFog), 0.05f) << "the far wall is pure fog";
    // About 50.5 units deep, where (60 - 50.5) / 35 leaves roughly 27 percent of the ground's
    // colour. The nearer point at z 10 is about 16 deep, before the fog starts, so it must differ
    // more from the fog colour.
    Color midFog = at(onScreen({-3.5f, 0.01f, 45}, true));
    EXPECT_GT(difference(midFog, kFog), 0.05f);
    EXPECT_LT(difference(midFog, kFog), difference(at(onScreen({-3.5f, 0.01f, 10}, true)), kFog));
}

TEST_F(TestScene, CurvedWorldBendsThePoleAwayFromItsStraightPlace) {
    // This point is about 35 units deep and moves 2.7 units right. The pole is only 0.5 wide to
    // each side, so its straight place is left free and shows the fogged background.
    Vec2 bent = onScreen({0, 4, 30}, true), straight = onScreen({0, 4, 30}, false);
    ASSERT_GT(std::fabs(bent.x - straight.x), 20) << "the scene bends too little to tell";
    // The dark pole, half in fog, stands where the bend puts it, not where it would stand unbent.
    EXPECT_LT(at(bent).r, 0.4f);
    EXPECT_LT(difference(at(straight), kFog), 0.05f);
}

TEST_F(TestScene, TransparentGlassBlendsAndTheUiCameraDrawsItsLayerOnTop) {
    // Just in front of the glass, with the cylinder directly behind it.
    Color through = at(onScreen({0, 0.8f, 4.9f}, true));
    EXPECT_GT(through.b, 0.35f) << "blue glass";
    EXPECT_GT(through.g, 0.2f) << "over the green cylinder";
    EXPECT_EQ(through.a, 1.0f) << "blending keeps the frame opaque, so screenshots are too";
    EXPECT_LT(difference(at(onScreen({0.6f, 3.4f, -3.1f}, false)), kBadge), 0.02f) << "emission ignores light and fog";
}

TEST_F(TestScene, CutoutKeepsTheFenceBarsAndDropsItsGaps) {
    // Opposite corners taken 0.1 inside the fence's edges, upper left first because pixel rows run
    // down. Staying inside keeps the background around the fence out of the count of gaps.
    Vec2 a = onScreen({-1.9f, 4.3f, 12}, true), b = onScreen({-0.5f, 3.7f, 12}, true);
    int bars = 0, gaps = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
            ++(difference(at(x, y), kFence) < 0.05f ? bars : gaps);
    EXPECT_GT(bars, 100);
    // Bars and gaps are equally wide, so about half the pixels should match. The tolerance allows
    // for bars cut by the sampled area.
    EXPECT_NEAR(static_cast<float>(bars) / static_cast<float>(bars + gaps), 0.5f, 0.15f);
}

TEST_F(TestScene, CullingMasksAndRenderTexturesKeepLayersApart) {
    // On the front face of the hidden box, at z 3 - 1.5, where magenta would appear if the mask
    // failed.
    Color front = at(onScreen({0, 1.5f, 1.5f}, true));
    EXPECT_GT(difference(front, {1, 0, 1, 1}), 0.5f) << "the main camera does not see the hidden layer";
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(RenderScene::of(world).readPixels(*target, 0, 0, 60, 80, rgb));
    ASSERT_EQ(rgb.size(), 60u * 80u * 3u);
    // Three bytes per pixel in rows of 60: texel (30, 40) starts at byte (40 * 60 + 30) * 3 =
    // 7290.
    auto texel = [&](int x, int y) { return Color::rgb8(rgb[(y * 60 + x) * 3], rgb[(y * 60 + x) * 3 + 1], rgb[(y * 60 + x) * 3 + 2]); };
    EXPECT_LT(difference(texel(1, 1), kTarget), 0.05f) << "the texture camera's clear colour";
    EXPECT_GT(texel(30, 40).r, 0.3f) << "the hidden box in the texture";
    EXPECT_LT(texel(30, 40).g, 0.2f);
    // The live view shows the texture in the UI's top right corner.
    EXPECT_LT(difference(at(480 - 60 - 40, 70 - 55), kTarget), 0.1f);
}

TEST_F(TestScene, ParticlesAndBlobShadowDraw) {
    Vec2 sparks = onScreen({-1.2f, 2.5f, 3}, true);
    // Counts clearly green pixels in a 61x61 window, as the burst scatters and no single pixel is
    // sure to be hit.
    int green = 0;
    for (int y = -30; y <= 30; ++y)
        for (int x = -30; x <= 30; ++x)
            if (Color c = at(sparks + Vec2{float(x), float(y)}); c.g > 0.8f && c.r < 0.4f && c.b < 0.4f) ++green;
    EXPECT_GT(green, 100) << "the spark billboards";
    Vec2 glow = onScreen({-0.9f, 4.6f, 3}, true);
    // Read before the glow is switched off and picture is replaced; the second reading at the same
    // pixel then gives the bare sky.
    Color lit = at(glow);
    world.find("Glow")->getComponent<ParticleEmitter>()->stop();
    world.find("Glow")->getComponent<ParticleEmitter>()->object().setActive(false);
    picture = screen.frame(world);
    Color sky = at(glow);
    // Added light is cut off at full brightness, hence the limit of 1.
    EXPECT_NEAR(lit.b, std::min(sky.b + kGlow.b, 1.0f), 0.03f) << "the glow adds its blue to the sky";
    EXPECT_NEAR(lit.r, sky.r, 0.03f) << "and leaves the rest of the sky as it was";
    Color under = at(onScreen({-2, 0, 9}, true)), beside = at(onScreen({-3.2f, 0, 9}, true));
    EXPECT_LT(under.r, beside.r - 0.15f) << "the blob shadow darkens the ground under the ball";
    // The sun shines from the right, so the red box casts its shape onto the ground on its left.
    Vec2 left = onScreen({-3.1f, 0, 4.0f}, true);
    // Kept from the first frame, to compare with the same ground once the box no longer casts a
    // shadow. Using one pixel for both cancels out the checker texture and the lighting.
    Color shade = at(left);
    world.find("Red box")->getComponent<MeshRenderer>()->castShadow = false;
    picture = screen.frame(world);
    EXPECT_NEAR(shade.g, at(left).g * (1 - 0.35f), 0.02f) << "the box's planar shadow darkens the ground by the shadow colour";
}

TEST_F(TestScene, SteadyFramesAllocateNothing) {
    uint64_t before = allocationCount();
    for (int i = 0; i < 60; ++i) {
        // Advances and renders directly, because screen.frame also hands back a Picture, which is
        // not part of a normal frame. Any allocation in the 60 frames fails the test.
        world.advanceFrame(1.0 / 60);
        screen.renderer->render({480, 800});
    }
    EXPECT_EQ(allocationCount() - before, 0u);
}

TEST_F(TestScene, UiDrawsTheRadialFillTheButtonAndEveryTextLine) {
    // Radial fill from the bottom, clockwise, three quarters: only the lower right quarter stays empty.
    int cx = 100, cy = 100;
    // Pixel rows run down, so adding 40 to both coordinates lands in the lower right quarter, the
    // only one expected to differ from the fill colour.
    EXPECT_LT(difference(at(cx - 40, cy - 40), kFill), 0.05f);
    EXPECT_LT(difference(at(cx + 40, cy - 40), kFill), 0.05f);
    EXPECT_LT(difference(at(cx - 40, cy + 40), kFill), 0.05f);
    EXPECT_GT(difference(at(cx + 40, cy + 40), kFill), 0.3f);
    // 100 left of the button's centre: inside its half width of 120, but clear of the caption in
    // the middle.
    Color button = at(240 - 100, 800 - 80);
    EXPECT_LT(difference(button, {0.2f, 0.4f, 1, 1}), 0.05f);
    EXPECT_GT(count(232 - 60, 800 - 80 - 18, 120, 36, [](Color c) { return c.r > 0.9f && c.b > 0.9f; }), 100)
        << "the white caption over the button";
    for (int i = 0; i < 11; ++i) {
        int top = 490 + 20 * i - 9;
        EXPECT_GT(count(20, top, 200, 18, [](Color c) { return c.r < 0.2f; }), 30) << "text pixels inside line " << i << " (" << kLines[i] << ")";
        // Starts 2 pixels beyond the line's right edge at 220, so text that runs out of its box is
        // caught.
        EXPECT_EQ(count(222, top, 40, 18, [](Color c) { return c.r < 0.2f; }), 0) << "and none right of it";
    }
}

}  // namespace
