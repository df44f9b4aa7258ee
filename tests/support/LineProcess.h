#pragma once
// A program whose standard input and output the test holds: the test writes it
// lines and reads its answers one line at a time, as they come, so that it can
// look before its next move. Standard error goes to a file. Killed if the test
// ends without waiting for it.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class LineProcess {
public:
    LineProcess(const std::vector<std::string>& argv, const std::filesystem::path& errorFile);
    ~LineProcess();
    LineProcess(const LineProcess&) = delete;
    LineProcess& operator=(const LineProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Sends it a signal (SIGSTOP freezes it as a hung machine would, SIGCONT wakes it).
    void signal(int sig);
    // False once the program no longer reads.
    bool writeLine(std::string_view line);
    // Its next line of output; nothing when its output ends or `timeout` passes first.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);
    // Ends its input and waits for it to exit: its status (128 + signal when
    // killed); nothing, and killed, when `timeout` passes first.
    std::optional<int> finish(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string pending_;
};

}  // namespace testing_support
