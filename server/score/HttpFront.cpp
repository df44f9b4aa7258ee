/*
 * Opens the listening socket and shares the connections it accepts among the FrontLoop threads.
 * bind() must succeed before serve(), which blocks its caller: that thread accepts, takes a place
 * in caps_ and hands the socket to the least busy loop, which gives the place back on closing.
 * stop() only sets a flag and writes to an eventfd; serve() then closes the listener, stops the
 * loops and joins their threads.
 */
#include "HttpFront.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "ServerLog.h"

namespace scoreserver {

namespace {
constexpr uint64_t kListenId = 0;
constexpr uint64_t kWakeId = 1;
constexpr int kFdsKeptFree = 64;  // for the database, the post log and the logs

// Leaves out the port, so connections from one address share a count in the caps. Another address
// family gives an empty string.
std::string peerAddress(const sockaddr_storage& a) {
    char text[INET6_ADDRSTRLEN] = "";
    if (a.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(a).sin_addr, text, sizeof text);
    else if (a.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(a).sin6_addr, text, sizeof text);
    return text;
}

// Open connections need file descriptors: take all the system allows this process.
int connectionsTheSystemAllows(int wanted) {
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0) return wanted;
    if (r.rlim_cur < r.rlim_max) {
        r.rlim_cur = r.rlim_max;
        setrlimit(RLIMIT_NOFILE, &r);
        // Read again, since the raise may have been refused.
        getrlimit(RLIMIT_NOFILE, &r);
    }
    if (r.rlim_cur == RLIM_INFINITY) return wanted;
    // The bound of 1 << 30 keeps the cast to int in range. A limit of 1024 leaves 960, so 10000
    // wanted connections become 960; a limit of 32 gives -32, which the return raises to 1.
    const int allowed = static_cast<int>(std::min<rlim_t>(r.rlim_cur, 1 << 30)) - kFdsKeptFree;
    if (allowed < wanted)
        spdlog::warn("event=connection_cap_lowered max_connections={} message=\"raise the open file limit (ulimit -n)\"",
                     std::max(allowed, 1));
    return std::max(std::min(wanted, allowed), 1);
}

FrontLimits withSystemCap(FrontLimits l) {
    l.maxConnections = connectionsTheSystemAllows(l.maxConnections);
    // leastBusy() dereferences the smallest of the loops, so there must be at least one.
    l.workers = std::max(l.workers, 1);
    return l;
}
}  // namespace

HttpFront::HttpFront(const FrontLimits& limits, Handler handler, Screen screen, Now now)
    : limits_(withSystemCap(limits)),
      handler_(std::move(handler)),
      screen_(std::move(screen)),
      now_(std::move(now)),
      caps_(limits_.maxConnections, limits_.maxConnectionsPerAddress) {
    epollFd_ = epoll_create1(EPOLL_CLOEXEC);
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (epollFd_ < 0 || wakeFd_ < 0) throw std::runtime_error(std::string("cannot set up epoll: ") + std::strerror(errno));
    epoll_event e{EPOLLIN, {.u64 = kWakeId}};
    epoll_ctl(epollFd_, EPOLL_CTL_ADD, wakeFd_, &e);
    // The loops keep references to these members, so this object must stay in place while they
    // live.
    for (int i = 0; i < limits_.workers; ++i)
        loops_.push_back(std::make_unique<FrontLoop>(limits_, handler_, screen_, now_, caps_));
}

HttpFront::~HttpFront() {
    loops_.clear();
    if (listenFd_ >= 0) ::close(listenFd_);
    ::close(wakeFd_);
    ::close(epollFd_);
}

int HttpFront::bind(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    for (addrinfo* a = found; a && listenFd_ < 0; a = a->ai_next) {
        int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        int one = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, SOMAXCONN) == 0)
            listenFd_ = fd;
        else
            ::close(fd);
    }
    freeaddrinfo(found);
    if (listenFd_ < 0) return -1;
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    // Asks for the real port, which the system picked if port was 0.
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&bound), &length);
    return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                              : reinterpret_cast<sockaddr_in&>(bound).sin_port);
}

void HttpFront::stop() {
    stopRequested_ = true;
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

void HttpFront::wake() {
    for (auto& loop : loops_) loop->wake();
}

bool HttpFront::serve() {
    if (listenFd_ < 0) return false;
    epoll_event e{EPOLLIN, {.u64 = kListenId}};
    if (epoll_ctl(epollFd_, EPOLL_CTL_ADD, listenFd_, &e) != 0) return false;
    std::vector<std::thread> threads;
    std::atomic<bool> loopsOk = true;
    for (auto& loop : loops_)
        threads.emplace_back([&loopsOk, l = loop.get()] {
            if (!l->run()) loopsOk = false;
        });
    bool ok = true;
    epoll_event events[2];
    // A stop() that came before serve() is not lost: the flag is already set, so the loops are
    // started and then stopped straight away.
    while (!stopRequested_) {
        const int ready = epoll_wait(epollFd_, events, 2, -1);
        if (ready < 0 && errno != EINTR) {
            spdlog::error("event=serve_failed error={}", logValue(std::strerror(errno)));
            ok = false;
            break;
        }
        for (int i = 0; i < ready; ++i) {
            if (events[i].data.u64 == kListenId) {
                acceptAll();
            } else {
                uint64_t count = 0;
                [[maybe_unused]] ssize_t n = ::read(wakeFd_, &count, sizeof count);
            }
        }
    }
    // Accepting happens on this thread, so once it has ended no socket is handed to a loop after
    // that loop's stop(). The joins must come before the return, because the threads refer to the
    // local loopsOk.
    epoll_ctl(epollFd_, EPOLL_CTL_DEL, listenFd_, nullptr);
    ::close(listenFd_);
    listenFd_ = -1;
    for (auto& loop : loops_) loop->stop();
    for (std::thread& t : threads) t.join();
    return ok && loopsOk;
}

FrontLoop& HttpFront::leastBusy() {
    // The first of equals wins: loads of 3, 1 and 1 pick the second loop.
    return **std::min_element(loops_.begin(), loops_.end(),
                              [](const auto& a, const auto& b) { return a->load() < b->load(); });
}

void HttpFront::acceptAll() {
    // Takes the whole backlog in one go, but looks at the flag each time so that a stream of
    // newcomers cannot hold up a stop.
    while (!stopRequested_) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        // The loops read and write until EAGAIN, so a blocking socket would stall all the
        // connections of its thread.
        int fd = accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR) continue;
            if (errno == EMFILE || errno == ENFILE)
                logConnectionEvent("connection_refused", "", "no file descriptor left; raise the open file limit");
            return;
        }
        std::string address = peerAddress(peer);
        // A refused client is closed without a reply. An accepted one's place now belongs to the
        // loop that adopts it.
        if (const char* refusal = caps_.take(address)) {
            ::close(fd);
            logConnectionEvent("connection_refused", address, refusal);
            continue;
        }
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        leastBusy().adopt(fd, std::move(address));
    }
}

}  // namespace scoreserver
