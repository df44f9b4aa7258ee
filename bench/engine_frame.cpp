// Engine frame cost: 2,000 objects under a few parents, each with a per-frame
// and a per-step component that move it (the per-frame one also reads its
// world position late in the frame, as a renderer or camera would), on the
// fixed 60 fps clock. Reports
// the time per frame, heap allocations per frame and peak resident memory.
#include <benchmark/benchmark.h>

#include "platform/core/AllocationCounter.h"
#include "platform/scene/World.h"
#include "support/PeakMemory.h"

namespace {
constexpr int kObjects = 2000;
constexpr int kGroups = 20;

class Spin : public engine::ComponentOf<Spin> {
public:
    std::string_view typeName() const override { return "Spin"; }
    void onAttach() override {
        enableUpdate();
        enableLateUpdate();
    }
    void update(float dt) override { transform().translate({0, 0, -dt}); }
    void lateUpdate(float) override { benchmark::DoNotOptimize(transform().position()); }
};

class Drift : public engine::ComponentOf<Drift> {
public:
    std::string_view typeName() const override { return "Drift"; }
    float speed = 1;
    void onAttach() override { enableFixedUpdate(); }
    void fixedUpdate(float dt) override {
        engine::Vec3 p = transform().localPosition();
        p.x += speed * dt;
        if (p.x > 5 || p.x < -5) speed = -speed;
        transform().setLocalPosition(p);
    }
};

void buildScene(engine::World& world) {
    for (int g = 0; g < kGroups; ++g) {
        engine::SceneObject& group = world.createObject("Group" + std::to_string(g));
        for (int i = 0; i < kObjects / kGroups; ++i) {
            engine::SceneObject& o = group.createChild("Item" + std::to_string(i));
            o.transform().setLocalPosition({static_cast<float>(i % 3 - 1), 0, static_cast<float>(i)});
            o.addComponent<Spin>();
            o.addComponent<Drift>();
        }
    }
}

void EngineFrame2000Objects(benchmark::State& state) {
    engine::World world;
    buildScene(world);
    world.advanceFrame(1.0 / 60);  // attach and start everything outside the measurement
    uint64_t allocationsBefore = engine::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        world.advanceFrame(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(engine::allocationCount() - allocationsBefore) / static_cast<double>(frames);
    state.counters["objects"] = static_cast<double>(world.objectCount());
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(EngineFrame2000Objects)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
