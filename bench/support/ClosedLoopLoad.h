#pragma once
// HTTP load for the score server's benchmarks: keep-alive connections from one
// chosen loopback address, each sending its next request as soon as the last
// reply is in (a closed loop, as wrk does), spread over a few threads. Counts
// the 200 replies, the others and the latency of each.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct LoadFigures {
    long ok = 0;
    long failed = 0;  // other replies and lost connections
    std::vector<double> latencyMs;
    double seconds = 0;
    double perSecond() const { return seconds > 0 ? static_cast<double>(ok) / seconds : 0; }
    double percentileMs(double p) const {
        if (latencyMs.empty()) return -1;
        std::vector<double> v = latencyMs;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
    }
};

class ClosedLoopLoad {
public:
    using Clock = std::chrono::steady_clock;
    // The next request's bytes, or "" when there is nothing more to send. Called from the load's threads.
    using NextRequest = std::function<std::string()>;

    ClosedLoopLoad(int port, std::string from, int connections, int threads, NextRequest next)
        : port_(port), from_(std::move(from)), connections_(connections), threads_(std::max(threads, 1)),
          next_(std::move(next)) {}
    ~ClosedLoopLoad() { join(); }

    // Runs until `until` or until NextRequest runs dry; join() gives the figures.
    void start(Clock::time_point until) {
        begin_ = Clock::now();
        until_ = until;
        for (int t = 0; t < threads_; ++t) {
            const int share = connections_ / threads_ + (t < connections_ % threads_ ? 1 : 0);
            workers_.emplace_back([this, share] { drive(share); });
        }
    }
    LoadFigures join() {
        for (std::thread& w : workers_) w.join();
        workers_.clear();
        figures_.seconds = std::chrono::duration<double>(end_ - begin_).count();
        return figures_;
    }

    static std::string post(const std::string& path, const std::string& body) {
        return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

private:
    struct Connection {
        int fd = -1;
        std::string in;
        Clock::time_point sentAt;
        bool reopened = false;  // a new socket, not yet watched
    };

    int open() const {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, from_.c_str(), &a.sin_addr);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        a.sin_port = htons(static_cast<uint16_t>(port_));
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // False when there is nothing more to send or the connection is lost.
    bool sendNext(Connection& c) {
        if (Clock::now() >= until_) return false;
        std::string request = next_();
        if (request.empty()) return false;
        c.sentAt = Clock::now();
        return ::send(c.fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
    }

    // One reply read whole: its outcome counted. False when the connection is to end.
    bool takeReply(Connection& c, LoadFigures& f) {
        size_t end = c.in.find("\r\n\r\n");
        if (end == std::string::npos) return true;
        size_t at = c.in.find("Content-Length: ");
        size_t length = at < end ? std::stoul(c.in.substr(at + 16)) : 0;
        if (c.in.size() < end + 4 + length) return true;
        const bool ok = c.in.compare(0, 12, "HTTP/1.1 200") == 0;
        const bool closing = c.in.substr(0, end).find("Connection: close") != std::string::npos;
        c.in.erase(0, end + 4 + length);
        if (ok) {
            ++f.ok;
            f.latencyMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - c.sentAt).count());
        } else {
            ++f.failed;
        }
        if (closing) {  // the keep-alive count is used up: a fresh connection, as any client does
            ::close(c.fd);
            c.fd = open();
            if (c.fd < 0) return false;
            c.reopened = true;
        }
        return sendNext(c);
    }

    void drive(int count) {
        LoadFigures f;
        int epoll = epoll_create1(0);
        std::vector<Connection> conns(static_cast<size_t>(count));
        int live = 0;
        for (size_t i = 0; i < conns.size(); ++i) {
            Connection& c = conns[i];
            c.fd = open();
            if (c.fd < 0 || !sendNext(c)) continue;
            epoll_event e{EPOLLIN, {.u64 = i}};
            epoll_ctl(epoll, EPOLL_CTL_ADD, c.fd, &e);
            ++live;
        }
        epoll_event events[256];
        char chunk[16384];
        while (live > 0 && Clock::now() < until_) {
            int n = epoll_wait(epoll, events, 256, 10);
            for (int i = 0; i < n; ++i) {
                Connection& c = conns[events[i].data.u64];
                if (c.fd < 0) continue;
                ssize_t got = recv(c.fd, chunk, sizeof chunk, 0);
                if (got > 0) c.in.append(chunk, static_cast<size_t>(got));
                bool more = got > 0 && takeReply(c, f);
                if (more && std::exchange(c.reopened, false)) {
                    epoll_event e{EPOLLIN, {.u64 = events[i].data.u64}};
                    epoll_ctl(epoll, EPOLL_CTL_ADD, c.fd, &e);
                }
                if (!more) {
                    if (got <= 0) ++f.failed;
                    if (c.fd >= 0) ::close(c.fd);
                    c.fd = -1;
                    --live;
                }
            }
        }
        for (Connection& c : conns)
            if (c.fd >= 0) ::close(c.fd);
        ::close(epoll);
        std::lock_guard lock(mutex_);
        end_ = std::max(end_, std::min(Clock::now(), until_));
        figures_.ok += f.ok;
        figures_.failed += f.failed;
        figures_.latencyMs.insert(figures_.latencyMs.end(), f.latencyMs.begin(), f.latencyMs.end());
    }

    int port_;
    std::string from_;
    int connections_, threads_;
    NextRequest next_;
    Clock::time_point begin_, until_, end_{};
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    LoadFigures figures_;
};
