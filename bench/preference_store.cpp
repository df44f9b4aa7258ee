// The saved game's file, with the entries a played game keeps (about 70: guarded
// texts with their check copies, launch and date integers, goal texts), in a
// folder under the system's temporary folder (on its disk). Reports the time of
// - one save now (the file and its last good copy) beside one atomic write
//   of the same text (what a save cost before it kept the copy);
// - opening a clean file, a damaged one with its copy beside it (recovery,
//   including the save it makes at once) and one without a copy (salvage).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PreferenceStore.h"

namespace {
namespace fs = std::filesystem;

fs::path Folder() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "quindle-bench-preferences";
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void Fill(engine::PreferenceStore& s) {
    for (int i = 0; i < 30; ++i) {
        std::string key = "SaveValue" + std::to_string(i);
        s.setString(key, std::to_string(1000 + i * 37));
        s.setString(key + "mh", "k3Z" + std::to_string(i));
    }
    for (const char* prefix : {"GetSkis", "GetKey"})
        for (const char* part : {"Year", "Month", "Day", "Hour", "Minute", "Second"})
            s.setInt(std::string(prefix) + part, 2024);
    s.setInt("SaveTotalUseGame", 41);
    s.setString("SaveDataMissions", "20240305;M12;coin;250;0;300");
    s.setString("SaveCodeRunTerrain", "C07;C08;C09;C10;C04b;C06b");
}

fs::path Written() {
    fs::path file = Folder() / "prefs.json";
    engine::PreferenceStore s(file);
    Fill(s);
    s.save();
    return file;
}

void BM_SaveWithItsCopy(benchmark::State& state) {
    engine::PreferenceStore s(Written());
    for (auto _ : state) benchmark::DoNotOptimize(s.save());
}
BENCHMARK(BM_SaveWithItsCopy)->Unit(benchmark::kMicrosecond);

void BM_OneAtomicWrite(benchmark::State& state) {
    fs::path file = Written();
    std::string text = *engine::readWholeFile(file);
    for (auto _ : state) benchmark::DoNotOptimize(engine::writeFileAtomically(file, text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_OneAtomicWrite)->Unit(benchmark::kMicrosecond);

void BM_OpenClean(benchmark::State& state) {
    fs::path file = Written();
    for (auto _ : state) {
        engine::PreferenceStore s(file);
        benchmark::DoNotOptimize(s.size());
    }
}
BENCHMARK(BM_OpenClean)->Unit(benchmark::kMicrosecond);

// Each open of a damaged file recovers and saves; the damage is put back each time.
void OpenDamaged(benchmark::State& state, bool withCopy) {
    fs::path file = Written();
    std::string text = *engine::readWholeFile(file);
    std::string cut = text.substr(0, text.size() / 2);
    size_t entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::writeFileAtomically(file, cut);
        if (!withCopy) fs::remove(fs::path(file) += ".last-good");
        for (auto& e : fs::directory_iterator(Folder()))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) fs::remove(e.path());
        state.ResumeTiming();
        engine::PreferenceStore s(file);  // logs what it recovered: muted in main
        entries = s.size();
    }
    state.counters["entries"] = static_cast<double>(entries);
}
void BM_OpenDamagedWithCopy(benchmark::State& state) { OpenDamaged(state, true); }
void BM_OpenDamagedSalvageOnly(benchmark::State& state) { OpenDamaged(state, false); }
BENCHMARK(BM_OpenDamagedWithCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenDamagedSalvageOnly)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
    engine::setLogLevel(engine::LogLevel::Off);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove_all(Folder());
    return 0;
}
