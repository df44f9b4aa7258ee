// Cost of one physics step with a track of 1,000 box colliders and one
// dynamic body resting on it: track still, track moved by its transforms,
// and track moved together with the moving frame (what the game does).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace {
using namespace engine;

enum class Motion { Still, MovedColliders, MovingFrame, KinematicSegments };

void trackStep(benchmark::State& state, Motion motion) {
    engine::setLogLevel(engine::LogLevel::Warn);
    World world;
    auto& physics = world.addSystem<PhysicsWorld>();
    std::vector<SceneObject*> segments;
    // 20 segments of 50 colliders: ground, coins (triggers) and obstacles.
    for (int s = 0; s < 20; ++s) {
        SceneObject& seg = world.createObject("segment");
        seg.transform().setPosition({0, 0, -20.0f + 10.0f * s});
        if (motion == Motion::KinematicSegments) seg.addComponent<RigidBody>().setKinematic(true);
        segments.push_back(&seg);
        for (int i = 0; i < 50; ++i) {
            SceneObject& o = world.createObject("piece", &seg);
            auto& box = o.addComponent<BoxCollider>();
            if (i == 0) {
                o.transform().setLocalPosition({0, -0.5f, 0});
                box.setSize({15, 1, 10});
            } else {
                o.transform().setLocalPosition({static_cast<float>(i % 3 - 1) * 5, 1.0f, static_cast<float>(i % 10) - 5});
                box.setSize({1, 1, 0.2f});
                box.setTrigger(i % 2 == 0);
            }
        }
    }
    SceneObject& hero = world.createObject("hero");
    hero.transform().setPosition({0, 0.6f, 0});
    hero.addComponent<RigidBody>().setConstraints(RigidBody::FreezeRotation | RigidBody::FreezePositionZ);
    hero.addComponent<BoxCollider>().setSize({1, 1.2f, 1});
    world.advance(0.5);

    const float perStep = 2.5f * 60.0f * 0.02f;  // top speed: 2.5 units per 60 fps frame
    for (auto _ : state) {
        state.PauseTiming();  // moving the track is the game's work, not the step's
        if (motion != Motion::Still) {
            for (SceneObject* seg : segments) {
                seg->transform().translate({0, 0, -perStep});
                if (seg->transform().position().z < -25.0f) {  // recycled as the track does: hidden, moved, shown
                    seg->setActive(false);
                    seg->transform().translate({0, 0, 200.0f});
                    seg->setActive(true);
                }
            }
            if (motion == Motion::MovingFrame) physics.moveFrame({0, 0, -perStep});
        }
        state.ResumeTiming();
        world.advanceFrame(0.02);  // exactly one physics step
    }
    state.counters["contacts"] = static_cast<double>(physics.contactCount());
}

void BM_TrackStill(benchmark::State& s) { trackStep(s, Motion::Still); }
void BM_TrackMovedColliders(benchmark::State& s) { trackStep(s, Motion::MovedColliders); }
void BM_TrackMovingFrame(benchmark::State& s) { trackStep(s, Motion::MovingFrame); }
// Each segment a kinematic body carrying its 50 colliders (triggers ride along as own objects).
void BM_TrackKinematicSegments(benchmark::State& s) { trackStep(s, Motion::KinematicSegments); }
BENCHMARK(BM_TrackStill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackMovedColliders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackMovingFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackKinematicSegments)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
