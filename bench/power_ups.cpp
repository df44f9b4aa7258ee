// Power-up cost per frame at 60 fps: the hero's three magnets (the coin magnet
// scanning, the sneakers and the hoverboard yielding to it) over 600 coins that
// run toward the hero at top track speed and come round again once collected,
// so a steady stream flies in; plus four running timer bars. Reports the time
// per frame, coins pulled and heap allocations per frame (a pulled coin gets
// its own small flight component) and peak resident memory.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/Modules.h"
#include "core/PanelShowUseItem.h"
#include "hero/MagnetController.h"
#include "hero/MoveToMagnet.h"
#include "platform/core/AllocationCounter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"
#include "support/PeakMemory.h"
#include "track/ItemInformation.h"

namespace {
constexpr int kCoins = 600;
constexpr float kTrackSpeed = 58;  // units a second at the top speed
constexpr float kRowLength = 300;

struct Scene {
    std::vector<engine::SceneObject*> coins;
};

Scene build(engine::World& world) {
    world.addSystem<engine::PhysicsWorld>();
    engine::SceneObject& hero = world.createObject("Hero");
    hero.transform().setPosition({0, 1, 0});
    Modules::mainCharacter = hero.handle();
    for (TypeMagnet type : {TypeMagnet::magnet, TypeMagnet::sneaker, TypeMagnet::hoverboard}) {
        auto& m = hero.createChild("Magnet").addComponent<MagnetController>();
        m.typeMagnet = type;
        m.radiusMagnet = 12;
        m.speedMove = 0.7f;
        m.radiusEnd = 0.6f;
    }
    Modules::useMagnet = true;
    Modules::statusGame = StatusGame::play;
    engine::SceneObject& bars = world.createObject("Bars");
    for (int slot = 0; slot < 4; ++slot) {
        auto& bar = bars.createChild("Bar").addComponent<PanelShowUseItem>();
        bar.numberSlot = slot;
        bar.timeUseItem = {1e6f, 1e6f};
        bar.StartBar();
    }
    Scene s;
    engine::SceneObject& segment = world.createObject("Segment");
    for (int i = 0; i < kCoins; ++i) {
        engine::SceneObject& coin = segment.createChild("Coin");
        coin.transform().setPosition({static_cast<float>(i % 3 - 1) * 2.5f, 1, kRowLength * i / kCoins});
        coin.addComponent<engine::BoxCollider>().setTrigger(true);
        coin.addComponent<ItemInformation>().typeItem = TypeItems::coin;
        coin.createChild("Mesh");
        s.coins.push_back(&coin);
    }
    return s;
}

// The track moves the coins toward the hero; collected or passed coins come round again.
void runTrack(Scene& s, float dt) {
    for (engine::SceneObject* coin : s.coins) {
        if (coin->getComponent<MoveToMagnet>()) continue;
        engine::Vec3 p = coin->transform().position();
        p.z -= kTrackSpeed * dt;
        if (!coin->activeSelf() || p.z < -10) {
            p.z += kRowLength;
            coin->setActive(true);
        }
        coin->transform().setPosition(p);
    }
}

void PowerUpsFrame(benchmark::State& state) {
    engine::World world;
    Scene scene = build(world);
    for (int i = 0; i < 60; ++i) {
        runTrack(scene, 1.0f / 60);
        world.advanceFrame(1.0 / 60);
    }
    int coinsBefore = Modules::coinPlayer;
    uint64_t allocationsBefore = engine::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        runTrack(scene, 1.0f / 60);
        world.advanceFrame(1.0 / 60);
        ++frames;
    }
    auto perFrame = [&](double v) { return v / static_cast<double>(frames); };
    state.counters["allocs_per_frame"] = perFrame(static_cast<double>(engine::allocationCount() - allocationsBefore));
    state.counters["coins_pulled_per_frame"] = perFrame(Modules::coinPlayer - coinsBefore);
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(PowerUpsFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
