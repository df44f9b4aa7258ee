/*
 * Runs a child program over a socket pair that serves as both its standard input and output, so
 * the parent writes and reads on one descriptor. writeLine sends whole lines; readLine gathers
 * bytes in pending_ and cuts lines from them. finish comes last, since it closes the writing
 * direction and discards output not yet read. Without it the destructor kills and reaps the child.
 */
#include "support/LineProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace testing_support {

LineProcess::LineProcess(const std::vector<std::string>& argv, const std::filesystem::path& errorFile) {
    int ends[2];
    // Both ends close on exec; dup2 clears that flag on its copies, so the program keeps the
    // socket just as 0 and 1.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    // Built before fork: other threads of the test may hold the allocator's lock then.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::string errorPath = errorFile.string();
    pid_ = fork();
    if (pid_ == 0) {
        int err = ::open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(ends[1], 0);
        dup2(ends[1], 1);
        if (err >= 0) dup2(err, 2);
        execvp(args[0], args.data());
        _exit(127);
    }
    // A copy of the child's end left open here would keep recv from reporting the end of output
    // after the child exits.
    close(ends[1]);
    fd_ = ends[0];
}

LineProcess::~LineProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) close(fd_);
}

bool LineProcess::writeLine(std::string_view line) {
    std::string text = std::string(line) + "\n";
    for (size_t sent = 0; sent < text.size();) {
        ssize_t n = send(fd_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

std::optional<std::string> LineProcess::readLine(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (size_t end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd_, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char chunk[65536];
        ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
        // An unfinished last line stays in pending_ and is not returned: after "a\nb" and the end
        // of output, the caller gets "a" and then nothing.
        if (n <= 0) return std::nullopt;
        pending_.append(chunk, static_cast<size_t>(n));
    }
}

std::optional<int> LineProcess::finish(std::chrono::milliseconds timeout) {
    // Only the writing direction closes, so the child reads the end of its input while its last
    // output can still be drained below.
    shutdown(fd_, SHUT_WR);
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        char chunk[65536];
        while (recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT) > 0) {}  // what it still writes must not block it
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Once reaped, the pid may be reused, so neither the destructor nor signal() may send
            // to it.
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

void LineProcess::signal(int sig) {
    if (pid_ > 0) ::kill(pid_, sig);
}

}  // namespace testing_support
