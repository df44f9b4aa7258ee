// The room server's memory against slow readers. Two pairs meet in two rooms;
// in each, one player streams 64 KB updates as fast as its message allowance
// lets it while its partner takes what arrives only four times a second, as a
// phone on a poor link would. The server runs as its own process, so its
// resident memory is read alone: idle, while the streams run, and after every
// player has left. /0 runs the shipped settings; /32 lets each peer hold
// 32 MiB (and twice that for a moment) to show the memory coming back.
//
//   bench_rooms_memory
// QUINDLE_ROOMS_PROGRAM names another quindle-rooms build to measure instead.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/rooms/RoomClient.h"
#include "platform/net/rooms/SerializationStream.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPairs = 2;
constexpr auto kStreaming = std::chrono::seconds(30);
constexpr auto kSlowReadEvery = std::chrono::milliseconds(250);
constexpr size_t kUpdateBytes = 65000;  // a whole message stays under the 64 KiB default limit

std::string roomsProgram() {
    const char* chosen = std::getenv("QUINDLE_ROOMS_PROGRAM");
    return chosen ? chosen : QUINDLE_ROOMS_PROGRAM;
}

// The server as a child process, its log in a file.
class ServerProcess {
public:
    explicit ServerProcess(int queueMiB) {
        std::string program = roomsProgram();
        std::vector<std::string> args{program, "--listen", "127.0.0.1:0"};
        if (queueMiB > 0) {
            std::ofstream(config_) << R"({"slowPeerGraceMs": 600000, "maxQueuedBytesPerPeer": )" << (queueMiB << 20)
                                   << "}";
            args.insert(args.end(), {"--config", config_});
        }
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 2, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, program.c_str(), &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~ServerProcess() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        std::remove(log_.c_str());
        std::remove(config_.c_str());
    }
    // The port it printed, or 0 when it did not start within ten seconds.
    uint16_t waitForPort() const {
        static const std::regex listening(R"(event=listening address=127\.0\.0\.1:(\d+))");
        for (auto until = Clock::now() + std::chrono::seconds(10); pid_ > 0 && Clock::now() < until;) {
            std::ifstream in(log_);
            std::stringstream text;
            text << in.rdbuf();
            std::smatch m;
            std::string s = text.str();
            if (std::regex_search(s, m, listening)) return static_cast<uint16_t>(std::stoi(m[1]));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return 0;
    }
    double residentMiB() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // reported in kB
        return 0;
    }
    size_t logCount(const std::string& what) const {
        std::ifstream in(log_);
        std::string line;
        size_t n = 0;
        while (std::getline(in, line)) n += line.find(what) != std::string::npos;
        return n;
    }

private:
    pid_t pid_ = -1;
    std::string log_ = "/tmp/bench_rooms_memory." + std::to_string(getpid()) + ".log";
    std::string config_ = "/tmp/bench_rooms_memory." + std::to_string(getpid()) + ".json";
};

struct Player {
    explicit Player(uint16_t port) {
        engine::RoomSettings settings;
        settings.port = port;
        client.connect(settings, "bench");
    }
    engine::RoomClient client;
};

template <class Done>
bool serviceUntil(std::vector<std::unique_ptr<Player>>& players, Done done,
                  Clock::duration deadline = std::chrono::seconds(10)) {
    for (auto until = Clock::now() + deadline; Clock::now() < until;) {
        for (auto& p : players) p->client.service();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

const std::vector<uint8_t>& bigUpdate() {
    static const std::vector<uint8_t> values = [] {
        std::vector<uint8_t> out, picture(kUpdateBytes, 0x5a);
        engine::SerializationStream s = engine::SerializationStream::writer(out);
        s.write(picture);
        return out;
    }();
    return values;
}

struct MemoryFigures {
    double idleMiB = 0, peakMiB = 0, endMiB = 0, lastTenSecondsMiBPerS = 0, afterLeavingMiB = 0;
    size_t slowPeersCut = 0;
};

MemoryFigures runSlowReaders(int queueMiB) {
    MemoryFigures f;
    ServerProcess server(queueMiB);
    uint16_t port = server.waitForPort();
    if (port == 0) return f;
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < 2 * kPairs; ++i) players.push_back(std::make_unique<Player>(port));
    serviceUntil(players, [&] { return std::all_of(players.begin(), players.end(), [](auto& p) { return p->client.inLobby(); }); });
    for (int r = 0; r < kPairs; ++r) players[2 * r]->client.createRoom("slow-" + std::to_string(r));
    serviceUntil(players, [&] { return players[0]->client.inRoom() && players[2]->client.inRoom(); });
    for (int r = 0; r < kPairs; ++r) players[2 * r + 1]->client.joinRoom("slow-" + std::to_string(r));
    serviceUntil(players, [&] { return players[1]->client.inRoom() && players[3]->client.inRoom(); });
    for (int r = 0; r < kPairs; ++r) players[2 * r]->client.sendInstantiate({1, "PreSyncServer", {}});
    serviceUntil(players, [] { return false; }, std::chrono::milliseconds(500));  // the objects arrive
    f.idleMiB = server.residentMiB();

    auto start = Clock::now();
    auto nextRead = start;
    double tenSecondsBefore = 0;
    bool tenMarked = false;
    while (Clock::now() - start < kStreaming) {
        for (int r = 0; r < kPairs; ++r) {
            auto& writer = players[2 * r]->client;
            writer.service();
            writer.sendStream(1, bigUpdate(), true);
            writer.flush();
        }
        if (Clock::now() >= nextRead) {
            nextRead += kSlowReadEvery;
            for (int r = 0; r < kPairs; ++r) players[2 * r + 1]->client.service();
            f.peakMiB = std::max(f.peakMiB, server.residentMiB());
        }
        if (!tenMarked && Clock::now() - start >= kStreaming - std::chrono::seconds(10)) {
            tenMarked = true;
            tenSecondsBefore = server.residentMiB();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(8));  // about the 120 a second the server allows
    }
    f.endMiB = server.residentMiB();
    f.lastTenSecondsMiBPerS = (f.endMiB - tenSecondsBefore) / 10.0;
    players.clear();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    f.afterLeavingMiB = server.residentMiB();
    f.slowPeersCut = server.logCount("event=slow_peer");
    return f;
}

void BM_SlowReaders(benchmark::State& state) {
    engine::setLogLevel(engine::LogLevel::Warn);
    MemoryFigures f;
    for (auto _ : state) f = runSlowReaders(static_cast<int>(state.range(0)));
    state.counters["server_idle_MiB"] = f.idleMiB;
    state.counters["server_peak_MiB"] = f.peakMiB;
    state.counters["server_end_MiB"] = f.endMiB;
    state.counters["growth_last_10s_MiB_per_s"] = f.lastTenSecondsMiBPerS;
    state.counters["server_after_leaving_MiB"] = f.afterLeavingMiB;
    state.counters["slow_peers_cut"] = static_cast<double>(f.slowPeersCut);
}

BENCHMARK(BM_SlowReaders)->Arg(0)->Arg(32)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
