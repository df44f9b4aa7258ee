// Frame cost of the renderer offscreen at 480x800: a full track view of 1,000
// meshes with 50 texts that change every frame, each followed by an empty
// clear-and-swap frame measured in the same loop; and an empty World through
// the whole renderer. Each frame waits for the GPU (glFinish), so the time is
// the whole frame, not just its submission.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/ImageTexture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderScene.h"
#include "platform/render/TextureGenerator.h"
#include "platform/scene/World.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/FontTextRasterizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/window/Screen.h"
#include "support/PeakMemory.h"

using namespace engine;

namespace {
constexpr int kMeshes = 1000;
constexpr int kTexts = 50;

// A track in the distance: ground pieces, rails, obstacles and coins made of
// ten kinds of mesh and material, the way segments repeat their parts.
void buildTrack(World& world) {
    RenderSettings& s = RenderScene::of(world).settings();
    s.fog = {true, 70, 130, {0.75f, 0.85f, 0.95f, 1}};
    s.curvedWorld = {true, 1.0f, -1.0f, 10, 10};
    SceneObject& cam = world.createObject("Main Camera");
    cam.transform().setPosition({0, 4, -6});
    cam.transform().setEuler({12, 0, 0});
    cam.addComponent<Camera>().farClip = 200;
    world.createObject("Sun").addComponent<DirectionalLight>().transform().setEuler({50, -30, 0});

    std::shared_ptr<Mesh> meshes[] = {primitives::box({2.5f, 0.2f, 1.2f}), primitives::box({0.2f, 0.3f, 1.2f}),
                                      primitives::box({2, 1.5f, 0.5f}), primitives::wedge({2, 1.5f, 4}),
                                      primitives::cylinder(0.4f, 0.1f, 16), primitives::sphere(0.5f),
                                      primitives::capsule(0.4f, 1.8f), primitives::box({1, 3, 1})};
    auto checker = ImageTexture::make(textures::checker(64, 64, 8, {1, 1, 1, 1}, {0.7f, 0.7f, 0.7f, 1}));
    std::shared_ptr<Material> materials[10];
    for (int i = 0; i < 10; ++i) {
        materials[i] = Material::make({0.3f + 0.07f * i, 0.5f, 0.9f - 0.08f * i, 1});
        if (i % 3 == 0) materials[i]->texture = checker;
    }
    for (int i = 0; i < kMeshes; ++i) {
        SceneObject& o = world.createObject("Part");
        int lane = i % 3 - 1;
        o.transform().setPosition({lane * 2.5f + (i % 7) * 0.1f, 0.5f * (i % 4), 2.0f + static_cast<float>(i / 3) * 0.4f});
        o.addComponent<MeshRenderer>(meshes[i % 8], materials[i % 10]);
    }
}

void buildTexts(World& world, std::vector<Text*>& texts) {
    SceneObject& root = world.createObject("Canvas");
    root.addComponent<Canvas>();
    for (int i = 0; i < kTexts; ++i) {
        SceneObject& o = world.createObject("Counter", &root);
        auto& rt = o.addComponent<RectTransform>();
        rt.setAnchors({0, 1}, {0, 1});
        rt.anchoredPosition = {60.0f + 120.0f * static_cast<float>(i % 4), -20.0f - 30.0f * static_cast<float>(i / 4)};
        rt.sizeDelta = {110, 28};
        auto& t = o.addComponent<Text>();
        t.font = "A";
        t.fontSize = 22;
        texts.push_back(&t);
    }
}

struct Bench {
    World world;
    FontLibrary fonts;
    std::unique_ptr<FontTextRasterizer> text;
    std::unique_ptr<Screen> screen;

    bool open() {
        screen = Screen::open(world, {"bench", 480, 800, false, false});
        if (!screen) return false;
        fonts.addSearchDirectory("/usr/share/fonts/truetype/noto");
        fonts.defineFontList("A", {"NotoSans-Bold.ttf"});
        text = std::make_unique<FontTextRasterizer>(fonts);
        screen->renderer().setTextRasterizer(text.get());
        return true;
    }
    void frame() {
        world.advanceFrame(1.0 / 60);
        screen->present();
        glFinish();
    }
};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// A frame that only clears the window and swaps: the floor under any frame here.
double clearAndSwapSeconds(Screen& screen) {
    Clock::time_point start = Clock::now();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    screen.window().swap();
    glFinish();
    return secondsSince(start);
}

void BM_EmptyFrame(benchmark::State& state) {
    Bench b;
    if (!b.open()) return state.SkipWithError("no OpenGL context");
    for (auto _ : state) b.frame();
    state.counters["peakRssMB"] = peakResidentMiB();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_TrackFrame1000Meshes50ChangingTexts(benchmark::State& state) {
    Bench b;
    if (!b.open()) return state.SkipWithError("no OpenGL context");
    buildTrack(b.world);
    std::vector<Text*> texts;
    buildTexts(b.world, texts);
    int counter = 0;
    auto changeTexts = [&] {
        ++counter;
        for (size_t i = 0; i < texts.size(); ++i) texts[i]->setText(std::to_string(counter * 7 + static_cast<int>(i)));
    };
    for (int i = 0; i < 10; ++i) {
        changeTexts();
        b.frame();
    }
    // Each track frame is followed by an empty one, so both see the same load on a shared machine.
    double track = 0, empty = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        changeTexts();
        b.frame();
        track += secondsSince(start);
        state.PauseTiming();
        empty += clearAndSwapSeconds(*b.screen);
        state.ResumeTiming();
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["meshesInView"] = b.screen->renderer().stats().meshesInView;
    state.counters["meshDrawCalls"] = b.screen->renderer().stats().meshDrawCalls;
    state.counters["uiDrawCalls"] = b.screen->renderer().stats().uiDrawCalls;
    state.counters["emptyFrameMs"] = empty / frames * 1000;
    state.counters["ratioToEmpty"] = empty > 0 ? track / empty : 0;
    state.counters["peakRssMB"] = peakResidentMiB();
}
BENCHMARK(BM_TrackFrame1000Meshes50ChangingTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
