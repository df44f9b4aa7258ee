#include "support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace testing_support {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& outputFile,
                           const Environment& env)
    : outputFile_(outputFile) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Everything the child needs is built before fork: other threads of the
    // test may hold the allocator's lock at that moment.
    std::vector<std::string> environment;
    // Drops inherited entries that env overrides. The comparison includes the equals sign, so
    // overriding A removes A=0 but keeps AB=2.
    for (char** e = environ; *e; ++e) {
        std::string_view entry(*e);
        bool replaced = false;
        for (const auto& [name, value] : env) replaced |= entry.substr(0, name.size() + 1) == name + "=";
        if (!replaced) environment.emplace_back(entry);
    }
    for (const auto& [name, value] : env) environment.push_back(name + "=" + value);
    std::vector<char*> envp;
    // These pointers refer into the strings of environment, which must not change from here on.
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        int fd = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        execvpe(args[0], args.data(), envp.data());
        // Reached only when exec fails. _exit skips the parent's exit handlers and buffered
        // streams, which the fork copied; 127 is the shell's code for a command not found.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    if (running()) {
        ::kill(pid_, SIGKILL);
        wait(std::chrono::seconds(5));
    }
}

bool ChildProcess::running() {
    // A reaped pid may be reused by the system, so it is not queried again once the status is
    // known.
    if (pid_ <= 0 || status_) return false;
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == 0) return true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
}

void ChildProcess::signal(int sig) {
    if (running()) ::kill(pid_, sig);
}

// Polls every 5 ms. On timeout the child is left running and can be waited for again.
std::optional<int> ChildProcess::wait(std::chrono::milliseconds timeout) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (running()) {
        if (std::chrono::steady_clock::now() > end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_;
}

std::string ChildProcess::output() const {
    std::ifstream in(outputFile_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int waitForListeningPort(ChildProcess& server, std::chrono::seconds limit) {
    static const std::regex listening(R"(event=listening address=127\.0\.0\.1:(\d+))");
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end && server.running()) {
        std::smatch m;
        std::string out = server.output();
        if (std::regex_search(out, m, listening)) return std::stoi(m[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

std::pair<int, std::string> runToEnd(const std::vector<std::string>& argv, const std::filesystem::path& outputFile) {
    ChildProcess p(argv, outputFile);
    std::optional<int> status = p.wait(std::chrono::seconds(60));
    // On timeout the status is -1, and p's destructor kills the program on return.
    return {status.value_or(-1), p.output()};
}

}  // namespace testing_support
