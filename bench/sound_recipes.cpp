// Start-up cost of synthesising every game sound (both music loops and all cues).
#include <benchmark/benchmark.h>

#include "content/SoundRecipes.h"

namespace {
void BM_BuildAllSoundClips(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        engine::ClipLibrary library;
        content::BuildSoundClips(library);
        bytes = 0;
        for (std::string_view name : content::SoundClipNames()) bytes += library.find(name)->samples().size() * 2;
    }
    state.counters["pcmMiB"] = double(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BuildAllSoundClips)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
