#pragma once
// The real quindle-server of this build (or the one QUINDLE_BENCH_SCORE_SERVER
// names, to compare builds) on a free loopback port, with SQLite in a folder
// of its own, its log in a file, and extra settings in its environment.
// Killed when the object goes; the folder is left to its owner.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

inline std::filesystem::path benchScoreServerProgram() {
    if (const char* p = std::getenv("QUINDLE_BENCH_SCORE_SERVER")) return p;
    return std::filesystem::path(QUINDLE_BUILD_DIR) / "server" / "score" / "quindle-server";
}

class SpawnedScoreServer {
public:
    // `settings`: NAME=VALUE environment entries added to this process's own.
    SpawnedScoreServer(const std::filesystem::path& dir, const std::vector<std::string>& settings = {}) {
        std::filesystem::create_directories(dir);
        const std::string program = benchScoreServerProgram().string(), data = (dir / "data").string();
        log_ = (dir / "server.log").string();
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 2, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> args = {program, "--listen", "127.0.0.1:0", "--data-dir", data};
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env(settings);
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, program.c_str(), &files, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
        static const std::regex listening(R"(event=listening address=127\.0\.0\.1:(\d+))");
        for (int i = 0; i < 400 && pid_ > 0 && port_ < 0; ++i) {
            std::ifstream in(log_);
            std::stringstream text;
            text << in.rdbuf();
            std::smatch m;
            std::string s = text.str();
            if (std::regex_search(s, m, listening)) port_ = std::stoi(m[1]);
            else std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~SpawnedScoreServer() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    SpawnedScoreServer(const SpawnedScoreServer&) = delete;
    SpawnedScoreServer& operator=(const SpawnedScoreServer&) = delete;

    int port() const { return port_; }
    // Asks it to stop and waits: its posts are stored by then.
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    std::string log_;
    pid_t pid_ = -1;
    int port_ = -1;
};
