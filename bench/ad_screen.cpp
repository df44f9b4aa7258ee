// The ad layer's share of a frame while a rewarded video is on the screen:
// the stand-in networks moving their clock and loads on, the mediation
// layer's slots, and the ad screen refreshing its countdown, ring and
// buttons. Reports the time per frame and the heap allocations per frame
// (the countdown's figure is written only when it changes, once a second).
#include <benchmark/benchmark.h>

#include "ads/AdScreenView.h"
#include "ads/AdServices.h"
#include "platform/core/AllocationCounter.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
void BM_AdScreenFrameDuringARewardedVideo(benchmark::State& state) {
    engine::World world;
    AdLayerSettings settings;
    for (engine::AdNetworkSettings& n : settings.networks) n.videoSeconds = 1e9;  // never ends while measured
    AdServices ads(world, settings, true);
    engine::SceneObject& screen = world.createObject("AdScreen");
    engine::SceneObject& overlay = screen.createChild("AdOverlay");
    auto& view = screen.addComponent<AdScreenView>();
    view.overlay = &overlay;
    view.progress = &overlay.createChild("AdProgress").addComponent<engine::Image>();
    view.textCount = &overlay.createChild("TextAdCount").addComponent<engine::Text>();
    view.textCaption = &overlay.createChild("TextAdCaption").addComponent<engine::Text>();
    view.buttonSkip = &overlay.createChild("ButtonAdSkip");
    view.buttonClose = &overlay.createChild("ButtonAdClose");
    ads.InitializeMediation();
    world.advance(2);
    ads.ShowMediationReward([](bool) {});
    world.advance(0.1);
    const uint64_t allocationsBefore = engine::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        world.advanceFrame(1.0 / 60);
        ++frames;
    }
    state.counters["allocationsPerFrame"] =
        static_cast<double>(engine::allocationCount() - allocationsBefore) / static_cast<double>(frames);
    state.counters["videoShowing"] = ads.networks().current() ? 1 : 0;
}
BENCHMARK(BM_AdScreenFrameDuringARewardedVideo)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
