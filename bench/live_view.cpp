// What the race's live picture costs the player's own frame: the real game,
// offscreen at 480x800, well into a run, with the 60x80 view camera on. Frames
// alternate: one that also draws the small view, reads it back and encodes it
// as JPEG, and one without, beside a clear-and-swap frame in the same window.
// The picture is taken ten times a second, so a 60 fps frame carries a sixth
// of its cost on average (`perFrameMs`, `shareOfFrame`).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "content/GameBootstrap.h"
#include "core/Modules.h"
#include "multiplayer/RaceProtocol.h"
#include "platform/net/JpegEncoder.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/window/Screen.h"
#include "support/PeakMemory.h"

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr double kFramesPerPicture = 6;  // 60 fps, ten pictures a second

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

void BM_EncodeLivePicture(benchmark::State& state) {
    std::vector<uint8_t> rgb(race::kPictureWidth * race::kPictureHeight * 3);
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 13 + i / 180);
    engine::JpegEncoder encoder;
    size_t bytes = 0;
    for (auto _ : state) bytes = encoder.encode(rgb, race::kPictureWidth, race::kPictureHeight, race::kPictureQuality).size();
    state.counters["jpegBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeLivePicture)->Unit(benchmark::kMicrosecond);

void BM_RunFrameWithLivePicture(benchmark::State& state) {
    GameOptions options;
    options.headless = true;
    options.seed = 7;
    options.autoplay = true;
    options.dataDir = std::filesystem::temp_directory_path() / "quindle-bench-live-view";
    std::filesystem::remove_all(options.dataDir);
    GameBootstrap game(options);
    game.StartUp();
    Modules::gameGuide = "NO";
    engine::World& world = game.world();
    std::unique_ptr<engine::Screen> screen = engine::Screen::open(world, {"bench", 480, 800, false, false});
    if (!screen) return state.SkipWithError("no OpenGL context");
    screen->renderer().setTextRasterizer(&game.presentation().text());
    world.advance(25.0);  // the menu, then well into the run
    engine::SceneObject* view = world.find("MainCamera");
    view = view ? view->findChild("CameraRender") : nullptr;
    if (!view) return state.SkipWithError("no live-view camera in the main scene");
    view->setActive(true);
    engine::Camera& camera = *view->getComponent<engine::Camera>();
    engine::JpegEncoder encoder;
    std::vector<uint8_t> rgb;
    double plain = 0, withPicture = 0, floor = 0;
    bool capture = false;
    for (auto _ : state) {
        capture = !capture;
        Clock::time_point t0 = Clock::now();
        if (capture) camera.requestDraw();
        world.advanceFrame(kFrame);
        screen->present();
        if (capture) {
            engine::RenderScene::of(world).readPixels(*camera.target, 0, 0, race::kPictureWidth, race::kPictureHeight, rgb);
            encoder.encode(rgb, race::kPictureWidth, race::kPictureHeight, race::kPictureQuality);
        }
        glFinish();
        (capture ? withPicture : plain) += msSince(t0);
        Clock::time_point t1 = Clock::now();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        screen->window().swap();
        glFinish();
        floor += msSince(t1);
    }
    double half = static_cast<double>(state.iterations()) / 2;
    double frameMs = plain / half, pictureMs = withPicture / half - frameMs;
    state.counters["frameMs"] = frameMs;
    state.counters["frameWithPictureMs"] = withPicture / half;
    state.counters["pictureMs"] = pictureMs;
    state.counters["perFrameMs"] = pictureMs / kFramesPerPicture;
    state.counters["shareOfFrame"] = frameMs > 0 ? pictureMs / kFramesPerPicture / frameMs : 0;
    state.counters["emptyFrameMs"] = floor / (2 * half);
    state.counters["statusPlay"] = Modules::statusGame == StatusGame::play ? 1 : 0;
    state.counters["peakRssMB"] = peakResidentMiB();
}
BENCHMARK(BM_RunFrameWithLivePicture)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
