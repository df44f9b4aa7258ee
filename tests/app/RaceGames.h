#pragma once
// Fixtures of the online race tests: a real quindle-rooms on loopback with
// test settings, and headless games driven one look at a time over their
// script input. While a game's room link is open it keeps real time, so a
// `wait` there takes as long on the wall clock.
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include "platform/storage/AtomicFile.h"
#include "support/ChildProcess.h"
#include "support/LineProcess.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace race_test {
namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// The room server, a peer that goes silent dropped after two seconds.
class RoomServer {
public:
    explicit RoomServer(const fs::path& dir) {
        std::ofstream(dir / "rooms.json") << R"({"peerTimeoutMs": 2000})";
        process_ = std::make_unique<testing_support::ChildProcess>(
            std::vector<std::string>{(fs::path(QUINDLE_BUILD_DIR) / "server" / "rooms" / "quindle-rooms").string(),
                                     "--listen", "127.0.0.1:0", "--config", (dir / "rooms.json").string()},
            dir / "rooms.log");
        port_ = testing_support::waitForListeningPort(*process_);
    }
    int port() const { return port_; }
    std::string log() const { return process_->output(); }

private:
    std::unique_ptr<testing_support::ChildProcess> process_;
    int port_ = -1;
};

// Whether this machine can make the GL context --offscreen needs.
inline bool CanDrawOffscreen() {
    testing_support::TempDir dir;
    auto r = testing_support::runProcess(QUINDLE_EXECUTABLE, {"--offscreen", "--data-dir", dir.path().string(), "--script", "-"},
                                         "quit\n", 60);
    return r.exitCode == 0;
}

class Game {
public:
    // `scoreServer` empty: the built-in address, where nothing answers in a test.
    Game(const std::string& name, const fs::path& dir, int port, bool offscreen, int seed, const std::string& scoreServer = "")
        : name_(name), dir_(dir / name) {
        fs::create_directories(dir_);
        std::vector<std::string> args{QUINDLE_EXECUTABLE, offscreen ? "--offscreen" : "--headless", "--seed",
                                      std::to_string(seed), "--data-dir", (dir_ / "data").string(), "--room-server",
                                      "127.0.0.1:" + std::to_string(port), "--script", "-"};
        if (!scoreServer.empty()) args.insert(args.end(), {"--score-server", scoreServer});
        process_ = std::make_unique<testing_support::LineProcess>(args, dir_ / "err.txt");
        Send("wait-page containMainGame 10");
        Send("set namePlayOnline " + name);
    }

    void Send(const std::string& line) { process_->writeLine(line); }
    void Signal(int sig) { process_->signal(sig); }

    // Its state now; null when it no longer answers.
    json Look() {
        Send("dump");
        std::optional<std::string> line = process_->readLine(std::chrono::seconds(60));
        last = line ? json::parse(*line, nullptr, false) : json();
        if (last.is_discarded()) last = json();
        return last;
    }

    std::string Log() const { return engine::readWholeFile(dir_ / "data" / "quindle.log").value_or(""); }
    std::string Errors() const { return engine::readWholeFile(dir_ / "err.txt").value_or(""); }
    fs::path Folder() const { return dir_; }

    // Milliseconds of the day at which the log says the race started; nothing when it did not.
    std::optional<long> RaceStartMs() const {
        std::smatch m;
        std::string log = Errors();  // standard error is written at once, the log file in blocks
        static const std::regex started(R"((\d\d):(\d\d):(\d\d)\.(\d\d\d) info race: started)");
        if (!std::regex_search(log, m, started)) return std::nullopt;
        return ((std::stol(m[1]) * 60 + std::stol(m[2])) * 60 + std::stol(m[3])) * 1000 + std::stol(m[4]);
    }

    int Quit() {
        Send("quit");
        return process_->finish(std::chrono::seconds(60)).value_or(-1);
    }

    json last;

private:
    std::string name_;
    fs::path dir_;
    std::unique_ptr<testing_support::LineProcess> process_;
};

// Advances every game by `step` game seconds at a time, side by side (a game
// whose script waits for its next line stands still, and its link with it),
// and looks at each, until `done` holds; false when `limit` wall seconds pass first.
inline bool Drive(const std::vector<Game*>& games, const std::function<bool()>& done, double limit, double step = 0.25) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(static_cast<int>(limit * 1000));
    while (Clock::now() < end) {
        for (Game* g : games) g->Send("wait " + std::to_string(step));
        for (Game* g : games)
            if (g->Look().is_null()) return false;
        if (done()) return true;
    }
    return false;
}

inline std::string RaceState(const json& d) { return d.contains("race") ? d["race"].value("state", "") : ""; }

inline bool HasDialog(const json& d, const char* name) {
    for (const json& e : d["dialogs"])
        if (e == name) return true;
    return false;
}

// What a failure message needs of a dump.
inline std::string Brief(const json& d) {
    if (d.is_null()) return "(no answer)";
    json b = json::object();
    for (const char* key : {"t", "statusGame", "page", "dialogs", "race", "listNamePlayer", "winNow", "loseNow", "failNow",
                            "totalWin", "bonusWin", "totalCoin"})
        if (d.contains(key)) b[key] = d[key];
    return b.dump();
}

}  // namespace race_test
