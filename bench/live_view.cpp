// What the race's live picture costs the player's own frame: the real game,
// offscreen at 480x800, well into a run, with the 60x80 view camera on: six
// frames that carry one picture (its view drawn, the last one read back and
// encoded as JPEG) beside six without, and a clear-and-swap frame in the same
// window. A picture goes ten times a second, so a 60 fps frame carries a sixth
// of its cost (`perFrameMs`, `shareOfFrame` of the plain frame here,
// `shareOf60fpsFrame` of the 16.7 ms a frame may take).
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
constexpr int kFramesPerPicture = 6;  // 60 fps, ten pictures a second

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
    // As the game takes it: the view drawn in one frame, read back and encoded
    // a tenth of a second later (so the read never waits for the GPU), the
    // next one asked for at the same time.
    double readMs = 0;
    auto takePicture = [&] {
        Clock::time_point r0 = Clock::now();
        engine::RenderScene::of(world).readPixels(*camera.target, 0, 0, race::kPictureWidth, race::kPictureHeight, rgb);
        encoder.encode(rgb, race::kPictureWidth, race::kPictureHeight, race::kPictureQuality);
        readMs += msSince(r0);
        camera.requestDraw();
    };
    auto frame = [&](bool picture) {
        Clock::time_point t0 = Clock::now();
        if (picture) takePicture();
        world.advanceFrame(kFrame);
        screen->present();
        glFinish();
        return msSince(t0);
    };
    takePicture();
    double plain = 0, withPicture = 0, floor = 0;
    for (auto _ : state) {
        // Six frames carrying one picture beside six without.
        for (int i = 0; i < kFramesPerPicture; ++i) withPicture += frame(i == 0);
        for (int i = 0; i < kFramesPerPicture; ++i) plain += frame(false);
        Clock::time_point t1 = Clock::now();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        screen->window().swap();
        glFinish();
        floor += msSince(t1);
    }
    double frames = static_cast<double>(state.iterations()) * kFramesPerPicture;
    double frameMs = plain / frames, perFrameMs = (withPicture - plain) / frames;
    state.counters["frameMs"] = frameMs;
    state.counters["readEncodeMs"] = readMs / static_cast<double>(state.iterations() + 1);
    state.counters["pictureMs"] = perFrameMs * kFramesPerPicture;
    state.counters["perFrameMs"] = perFrameMs;
    state.counters["shareOfFrame"] = frameMs > 0 ? perFrameMs / frameMs : 0;
    state.counters["shareOf60fpsFrame"] = perFrameMs / (kFrame * 1000);
    state.counters["emptyFrameMs"] = floor / static_cast<double>(state.iterations());
    state.counters["statusPlay"] = Modules::statusGame == StatusGame::play ? 1 : 0;
    state.counters["peakRssMB"] = peakResidentMiB();
}
BENCHMARK(BM_RunFrameWithLivePicture)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
