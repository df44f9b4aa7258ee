/*
 * Spawns a program with three pipes as its standard streams, exchanges data with it until its
 * outputs close or time runs out, then collects its exit status. pump() moves the data and
 * runProcess() owns the child, so the child is reaped there whatever made pump() return. One
 * deadline covers both phases.
 */
#include "support/ProcessRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace testing_support {
namespace {
struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() {
        // Close-on-exec applies to the original descriptors but not to the dup2 copies. Otherwise
        // the child would hold the write end of its own input and never see end of file.
        if (pipe2(fd, O_CLOEXEC) != 0) fd[0] = fd[1] = -1;
    }
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
    void closeEnd(int i) {
        if (fd[i] >= 0) close(fd[i]);
        // Marking the end closed makes a second call harmless, so the destructor can follow an
        // explicit close.
        fd[i] = -1;
    }
};

// Feeds the input and drains both outputs together, so neither side blocks on a full pipe.
void pump(Pipe& in, Pipe& out, Pipe& err, const std::string& input, ProcessResult& r,
          std::chrono::steady_clock::time_point deadline) {
    size_t written = 0;
    // With nothing to send, closing at once gives the child an immediate end of file.
    if (input.empty()) in.closeEnd(1);
    char buf[65536];
    // Ends when both outputs are closed, even if some input was never taken.
    while (out.fd[0] >= 0 || err.fd[0] >= 0) {
        pollfd fds[3];
        int n = 0;
        if (in.fd[1] >= 0) fds[n++] = {in.fd[1], POLLOUT, 0};
        if (out.fd[0] >= 0) fds[n++] = {out.fd[0], POLLIN, 0};
        if (err.fd[0] >= 0) fds[n++] = {err.fd[0], POLLIN, 0};
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // A timeout or a poll error just returns; runProcess() then waits for the child and kills
        // it at the deadline.
        if (left.count() <= 0 || poll(fds, static_cast<nfds_t>(n), static_cast<int>(left.count())) <= 0) return;
        for (int i = 0; i < n; ++i) {
            // Hang-ups and errors count too: the read or write that follows reports them and
            // closes that end.
            if (!fds[i].revents) continue;
            if (fds[i].fd == in.fd[1]) {
                ssize_t w = write(in.fd[1], input.data() + written, input.size() - written);
                if (w > 0) written += static_cast<size_t>(w);
                if (w <= 0 || written == input.size()) in.closeEnd(1);
                continue;
            }
            Pipe& p = fds[i].fd == out.fd[0] ? out : err;
            ssize_t got = read(p.fd[0], buf, sizeof buf);
            if (got <= 0) p.closeEnd(0);
            else (&p == &out ? r.out : r.err).append(buf, static_cast<size_t>(got));
        }
    }
}
}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                         int timeoutSeconds) {
    ProcessResult r;
    Pipe in, out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.fd[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so program must be a path.
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        r.err = "cannot start " + program;
        return r;
    }
    // The parent must drop the child's ends. While it held a write end, reading that output would
    // never reach end of file.
    in.closeEnd(0);
    out.closeEnd(1);
    err.closeEnd(1);
    // Writing to a child that has closed its input now returns an error, which pump() handles,
    // instead of killing the test program. The setting is process-wide and stays.
    signal(SIGPIPE, SIG_IGN);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    pump(in, out, err, input, r, deadline);
    int status = 0;
    // Closed outputs usually mean the program is exiting; give it until the deadline.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // Reaps the killed child. exitCode keeps its -1, and the output gathered so far is
            // returned.
            waitpid(pid, &status, 0);
            return r;
        }
        usleep(5000);
    }
    // A program ended by a signal also reports -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace testing_support
