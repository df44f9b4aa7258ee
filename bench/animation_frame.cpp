// Cost of one frame of 200 animated objects: 100 clip players looping a
// four-bone run clip and 100 dialog-style animators cycling through states.
#include <benchmark/benchmark.h>


#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/data/ContentFile.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace {
using namespace engine;

// Each track ends on the key it starts with (legL goes 30, -30, 30), so the loop wraps without a
// jump. The bone names are those of the child objects made in BM_AnimateFrame.
const char* kRun = R"({"name": "run", "length": 0.6, "loop": true, "tracks": [
  {"bone": "legL", "rotation": [[0, 30,0,0], [0.3, -30,0,0], [0.6, 30,0,0]]},
  {"bone": "legR", "rotation": [[0, -30,0,0], [0.3, 30,0,0], [0.6, -30,0,0]]},
  {"bone": "armL", "rotation": [[0, -20,0,0], [0.3, 20,0,0], [0.6, -20,0,0]]},
  {"bone": "armR", "position": [[0, 0,1,0], [0.3, 0,1.1,0], [0.6, 0,1,0]], "rotation": [[0, 20,0,0], [0.3, -20,0,0], [0.6, 20,0,0]]}]})";

// The two transitions lead into each other and name no condition, so the animators need no input
// from the benchmark to keep changing state.
const char* kDialog = R"({"default": "Open",
  "clips": [{"name": "Open", "length": 0.3, "tracks": [{"bone": "", "scale": [[0, 0,0,0], [0.3, 1,1,1]]}]},
            {"name": "Close", "length": 0.3, "tracks": [{"bone": "", "scale": [[0, 1,1,1], [0.3, 0,0,0]]}]}],
  "states": [{"name": "Open", "clip": "Open"}, {"name": "Close", "clip": "Close"}],
  "transitions": [{"from": "Open", "to": "Close", "duration": 0.05}, {"from": "Close", "to": "Open"}]})";

void BM_AnimateFrame(benchmark::State& state) {
    // Keeps log lines below warnings from adding to the measured time.
    engine::setLogLevel(engine::LogLevel::Warn);
    World world;
    world.addSystem<AnimationSystem>();
    // Parsed once, ahead of the timing; all 100 players are handed the same clip and all 100
    // animators the same controller.
    auto run = std::make_shared<AnimationClip>(*AnimationClip::fromContent(ContentFile(kRun, "bench").root()));
    auto dialog = std::make_shared<AnimatorController>(*AnimatorController::fromContent(ContentFile(kDialog, "bench").root()));
    // Each pass makes six objects: a hero, its four bones and a dialog. That gives 600 in the
    // world, 200 of them animated.
    for (int i = 0; i < 100; ++i) {
        SceneObject& hero = world.createObject("hero");
        for (const char* bone : {"legL", "legR", "armL", "armR"}) world.createObject(bone, &hero);
        auto& anim = hero.addComponent<Animation>();
        anim.addClip(run);
        anim.play("run");
        world.createObject("dialog").addComponent<Animator>().setController(dialog);
    }
    // Takes the first frames out of the measurement.
    world.advance(0.5);
    for (auto _ : state) world.advanceFrame(1.0 / 60);
}
BENCHMARK(BM_AnimateFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
