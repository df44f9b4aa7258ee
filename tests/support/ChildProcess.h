#pragma once
// A program run by a test: started with its own arguments and environment
// additions, its stdout and stderr written to a file, killed if the test
// forgets to end it.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class ChildProcess {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& outputFile, const Environment& env = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    bool running();
    void signal(int sig);
    // The exit status (128 + signal for a killed process); nothing on timeout.
    std::optional<int> wait(std::chrono::milliseconds timeout);
    std::string output() const;

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::filesystem::path outputFile_;
};

// The loopback port a server logs as "event=listening address=127.0.0.1:PORT";
// -1 when it stops or `limit` passes first.
int waitForListeningPort(ChildProcess& server, std::chrono::seconds limit = std::chrono::seconds(20));

// Runs a program to its end; its exit status and output.
std::pair<int, std::string> runToEnd(const std::vector<std::string>& argv, const std::filesystem::path& outputFile);

}  // namespace testing_support
