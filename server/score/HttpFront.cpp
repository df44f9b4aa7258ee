#include "HttpFront.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "ServerLog.h"

namespace scoreserver {

namespace {
constexpr uint64_t kListenId = 0;
constexpr uint64_t kWakeId = ~uint64_t{0};
constexpr size_t kReadChunk = 16384;
constexpr int kMaxEvents = 256;
constexpr int kFdsKeptFree = 64;  // for the database, the post log and the logs
constexpr std::chrono::milliseconds kDrainTime{2000};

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
        getrlimit(RLIMIT_NOFILE, &r);
    }
    if (r.rlim_cur == RLIM_INFINITY) return wanted;
    const int allowed = static_cast<int>(std::min<rlim_t>(r.rlim_cur, 1 << 30)) - kFdsKeptFree;
    if (allowed < wanted)
        spdlog::warn("event=connection_cap_lowered max_connections={} message=\"raise the open file limit (ulimit -n)\"",
                     std::max(allowed, 1));
    return std::max(std::min(wanted, allowed), 1);
}

void logConnection(const char* event, const std::string& client, const char* reason) {
    throttledLog().write(spdlog::level::warn, std::string(event) + ":" + reason,
                         fmt::format("event={} client={} reason={}", event, logValue(client), logValue(reason)));
}
}  // namespace

const char* statusReason(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 417: return "Expectation Failed";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Unknown";
    }
}

std::string formatResponse(const HttpResponse& r, bool keepAlive) {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n{}", r.status,
                       statusReason(r.status), r.contentType, r.body.size(), keepAlive ? "keep-alive" : "close", r.body);
}

struct HttpFront::Connection {
    Connection(uint64_t i, int f, std::string a, const HttpLimits& l, Clock::time_point now)
        : id(i), fd(f), address(std::move(a)), parser(l), idleSince(now) {}
    enum class Phase { Reading, Handling, Writing, Draining };
    uint64_t id;
    int fd;
    std::string address;
    HttpRequestParser parser;
    std::string in, out;
    size_t sent = 0;
    Phase phase = Phase::Reading;
    Clock::time_point idleSince, requestSince, bodySince, writeSince;
    int requests = 0;
    bool fresh = true;        // no request answered yet
    bool closeAfter = false;  // after the reply being written
    bool linger = false;      // unread bytes may follow the reply: read them away before closing
    bool peerShut = false;    // the client sent all it will send
    bool gone = false;        // the client went away while its request was handled
};

HttpFront::HttpFront(const FrontLimits& limits, Handler handler, Screen screen, Now now)
    : limits_(limits), handler_(std::move(handler)), screen_(std::move(screen)), now_(std::move(now)) {
    limits_.maxConnections = connectionsTheSystemAllows(limits_.maxConnections);
    epollFd_ = epoll_create1(EPOLL_CLOEXEC);
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (epollFd_ < 0 || wakeFd_ < 0) throw std::runtime_error(std::string("cannot set up epoll: ") + std::strerror(errno));
    epoll_event e{EPOLLIN, {.u64 = kWakeId}};
    epoll_ctl(epollFd_, EPOLL_CTL_ADD, wakeFd_, &e);
}

HttpFront::~HttpFront() {
    for (auto& [id, c] : connections_) ::close(c->fd);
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
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&bound), &length);
    return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                              : reinterpret_cast<sockaddr_in&>(bound).sin_port);
}

void HttpFront::stop() {
    stopRequested_ = true;
    wake();
}

void HttpFront::wake() {
    sweepAsked_ = true;
    signal();
}

void HttpFront::signal() {
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

bool HttpFront::serve() {
    if (listenFd_ < 0) return false;
    epoll_event e{EPOLLIN, {.u64 = kListenId}};
    if (epoll_ctl(epollFd_, EPOLL_CTL_ADD, listenFd_, &e) != 0) return false;
    for (int i = 0; i < limits_.workers; ++i) workers_.emplace_back([this] { work(); });
    epoll_event events[kMaxEvents];
    while (!(stopping_ && connections_.empty())) {
        const int ready = epoll_wait(epollFd_, events, kMaxEvents, static_cast<int>(kSweepPeriod.count()));
        if (ready < 0 && errno != EINTR) {
            spdlog::error("event=serve_failed error={}", logValue(std::strerror(errno)));
            break;
        }
        for (int i = 0; i < ready; ++i) {
            const uint64_t id = events[i].data.u64;
            if (id == kListenId) {
                accept();
            } else if (id == kWakeId) {
                uint64_t count = 0;
                [[maybe_unused]] ssize_t n = ::read(wakeFd_, &count, sizeof count);
                if (sweepAsked_.exchange(false)) nextSweep_ = {};
                collectDone();
            } else {
                onEvent(id, events[i].events);
            }
        }
        if (stopRequested_ && !stopping_) beginStop();
        const Clock::time_point now = now_();
        if (now >= nextSweep_) sweep(now);
    }
    {
        std::lock_guard lock(jobsMutex_);
        workersStop_ = true;
    }
    jobsReady_.notify_all();
    for (std::thread& w : workers_) w.join();
    workers_.clear();
    return true;
}

void HttpFront::accept() {
    while (!stopping_) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        int fd = accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EMFILE || errno == ENFILE)
                logConnection("connection_refused", "", "no file descriptor left; raise the open file limit");
            return;
        }
        std::string address = peerAddress(peer);
        int& fromAddress = perAddress_[address];
        const char* refusal = nullptr;
        if (static_cast<int>(connections_.size()) >= limits_.maxConnections)
            refusal = "maxConnections reached";
        else if (limits_.maxConnectionsPerAddress > 0 && fromAddress >= limits_.maxConnectionsPerAddress)
            refusal = "maxConnectionsPerAddress reached";
        if (refusal) {
            if (fromAddress == 0) perAddress_.erase(address);
            ::close(fd);
            logConnection("connection_refused", address, refusal);
            continue;
        }
        ++fromAddress;
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        const uint64_t id = nextId_++;
        auto c = std::make_unique<Connection>(id, fd, std::move(address), limits_.http, now_());
        epoll_event e{EPOLLIN | EPOLLRDHUP, {.u64 = id}};
        epoll_ctl(epollFd_, EPOLL_CTL_ADD, fd, &e);
        connections_.emplace(id, std::move(c));
    }
}

void HttpFront::watch(Connection& c, uint32_t events) {
    epoll_event e{events, {.u64 = c.id}};
    epoll_ctl(epollFd_, EPOLL_CTL_MOD, c.fd, &e);
}

void HttpFront::onEvent(uint64_t id, uint32_t events) {
    auto it = connections_.find(id);
    if (it == connections_.end()) return;
    Connection& c = *it->second;
    if (c.phase == Connection::Phase::Handling) {
        // Only a broken connection reports here now: its reply will have nowhere to go.
        epoll_ctl(epollFd_, EPOLL_CTL_DEL, c.fd, nullptr);
        c.gone = true;
        return;
    }
    if (events & (EPOLLERR | EPOLLHUP)) return close(c);
    if (c.phase == Connection::Phase::Writing) return writeTo(c);
    if (c.phase == Connection::Phase::Draining) return drain(c);
    readFrom(c);
}

void HttpFront::readFrom(Connection& c) {
    // Never more than one request's worth waits here: the parser refuses anything larger.
    const size_t cap = limits_.http.maxHeaderBytes + limits_.http.maxBodyBytes + kReadChunk;
    char chunk[kReadChunk];
    while (c.in.size() < cap) {
        ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
        if (n > 0) {
            c.in.append(chunk, static_cast<size_t>(n));
            continue;
        }
        if (n == 0) c.peerShut = true;
        else if (errno == EINTR) continue;
        else if (errno != EAGAIN && errno != EWOULDBLOCK) return close(c);
        break;
    }
    advance(c);
}

// Reads as many requests as the buffer holds, one at a time: each is answered before the next.
void HttpFront::advance(Connection& c) {
    while (c.phase == Connection::Phase::Reading) {
        const bool wasStarted = c.parser.started(), wasInBody = c.parser.inBody();
        HttpRequestParser::State state = c.parser.feed(c.in);
        const Clock::time_point now = now_();
        if (!wasStarted && c.parser.started()) c.requestSince = now;
        if (!wasInBody && c.parser.inBody()) c.bodySince = now;
        if (state == HttpRequestParser::State::Refused) {
            logConnection("request_refused", c.address, c.parser.refusedReason());
            c.closeAfter = c.linger = true;
            return respond(c, {c.parser.refusedStatus(), "Error"});
        }
        if (state == HttpRequestParser::State::NeedMore) {
            if (c.peerShut) return close(c);  // the rest will never come
            if (c.parser.wantsContinue()) {
                c.parser.continueSent();
                static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
                if (::send(c.fd, kContinue.data(), kContinue.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(kContinue.size()))
                    return close(c);
            }
            return;
        }
        HttpRequest request = c.parser.take();
        request.client = c.address;
        // A client that half-closed still gets its reply; then the connection ends.
        if (c.peerShut || !request.keepAlive || stopping_ || c.requests + 1 >= limits_.maxRequestsPerConnection)
            c.closeAfter = true;
        if (std::optional<HttpResponse> refusal = screen_(request)) return respond(c, *refusal);
        c.phase = Connection::Phase::Handling;
        watch(c, 0);
        {
            std::lock_guard lock(jobsMutex_);
            jobs_.push_back({c.id, std::move(request)});
        }
        jobsReady_.notify_one();
    }
}

void HttpFront::respond(Connection& c, const HttpResponse& r) {
    c.out = formatResponse(r, !c.closeAfter);
    c.sent = 0;
    c.phase = Connection::Phase::Writing;
    c.writeSince = now_();
    writeTo(c);
}

void HttpFront::writeTo(Connection& c) {
    // Read before the last bytes go out: whatever the client does on seeing the reply comes after it.
    const Clock::time_point now = now_();
    while (c.sent < c.out.size()) {
        ssize_t n = ::send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
        if (n > 0) {
            c.sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return watch(c, EPOLLOUT);
        return close(c);
    }
    ++c.requests;
    if (c.closeAfter && c.linger) {
        // Closing with unread bytes would reset the connection, and the client could lose the reply.
        ::shutdown(c.fd, SHUT_WR);
        c.phase = Connection::Phase::Draining;
        c.writeSince = now;
        return watch(c, EPOLLIN | EPOLLRDHUP);
    }
    if (c.closeAfter) return close(c);
    c.out.clear();
    c.phase = Connection::Phase::Reading;
    c.fresh = false;
    c.idleSince = now;
    watch(c, EPOLLIN | EPOLLRDHUP);
    advance(c);  // a request sent right behind the last one is in the buffer already
}

void HttpFront::drain(Connection& c) {
    char chunk[kReadChunk];
    while (true) {
        ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
        if (n > 0) continue;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        return close(c);
    }
}

void HttpFront::close(Connection& c) {
    ::close(c.fd);
    auto it = perAddress_.find(c.address);
    if (it != perAddress_.end() && --it->second <= 0) perAddress_.erase(it);
    connections_.erase(c.id);  // c is gone from here on
}

void HttpFront::collectDone() {
    std::vector<Done> done;
    {
        std::lock_guard lock(doneMutex_);
        done.swap(done_);
        doneSignalled_ = false;
    }
    for (Done& d : done) {
        auto it = connections_.find(d.id);
        if (it == connections_.end()) continue;
        Connection& c = *it->second;
        if (c.gone) {
            close(c);
            continue;
        }
        if (stopping_) c.closeAfter = true;
        respond(c, d.response);
    }
}

void HttpFront::sweep(Clock::time_point now) {
    nextSweep_ = now + kSweepPeriod;
    std::vector<std::pair<Connection*, const char*>> late;
    for (auto& [id, cp] : connections_) {
        Connection& c = *cp;
        Clock::time_point deadline = Clock::time_point::max();
        const char* reason = nullptr;
        if (c.phase == Connection::Phase::Writing) {
            deadline = c.writeSince + limits_.writeTimeout, reason = "the reply was not taken in time";
        } else if (c.phase == Connection::Phase::Draining) {
            deadline = c.writeSince + std::min<std::chrono::milliseconds>(limits_.writeTimeout, kDrainTime);
        } else if (c.phase == Connection::Phase::Reading) {
            if (c.parser.inBody())
                deadline = c.bodySince + limits_.bodyTimeout, reason = "the body did not arrive in time";
            else if (c.parser.started() || c.fresh)
                deadline = (c.parser.started() ? c.requestSince : c.idleSince) + limits_.headerTimeout,
                reason = "the headers did not arrive in time";
            else
                deadline = c.idleSince + limits_.idleTimeout;  // an idle keep-alive connection: no log
        }
        if (now >= deadline) late.emplace_back(&c, reason);
    }
    for (auto [c, reason] : late) {
        if (reason && (c->parser.started() || c->phase == Connection::Phase::Writing))
            logConnection("connection_timed_out", c->address, reason);
        close(*c);
    }
}

void HttpFront::beginStop() {
    stopping_ = true;
    epoll_ctl(epollFd_, EPOLL_CTL_DEL, listenFd_, nullptr);
    ::close(listenFd_);
    listenFd_ = -1;
    // Connections waiting for a request end now; those with one in hand are answered first.
    std::vector<Connection*> waiting;
    for (auto& [id, c] : connections_) {
        if (c->phase == Connection::Phase::Reading || c->phase == Connection::Phase::Draining)
            waiting.push_back(c.get());
        else
            c->closeAfter = true;
    }
    for (Connection* c : waiting) close(*c);
}

void HttpFront::work() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(jobsMutex_);
            jobsReady_.wait(lock, [&] { return workersStop_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpResponse response = handler_(job.request);
        bool first = false;  // the front is woken once for all the replies it has not collected
        {
            std::lock_guard lock(doneMutex_);
            done_.push_back({job.id, std::move(response)});
            first = !std::exchange(doneSignalled_, true);
        }
        if (first) signal();
    }
}

}  // namespace scoreserver
