/*
 * Runs each connection as a small state machine on one thread. adopt(), stop() and wake() leave a
 * note for that thread and signal its eventfd. Bytes go from readFrom() to the parser in
 * advance(), which asks the screen, then the handler, and passes the reply to respond() and
 * writeTo(); the connection then reads again, drains or closes. close() frees the socket at once
 * but leaves the Connection in the map until forgetClosed() ends the round, so code must look at
 * fd again after a call that may close.
 */
#include "FrontLoop.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "ServerLog.h"

namespace scoreserver {

namespace {
// Connection ids start at 1, so 0 in an epoll event can only mean the eventfd.
constexpr uint64_t kWakeId = 0;
constexpr size_t kReadChunk = 16384;
constexpr int kMaxEvents = 256;
constexpr std::chrono::milliseconds kDrainTime{2000};
constexpr uint32_t kReadable = EPOLLIN | EPOLLRDHUP;
}  // namespace

void logConnectionEvent(const char* event, const std::string& client, const char* reason) {
    throttledLog().write(spdlog::level::warn, std::string(event) + ":" + reason,
                         fmt::format("event={} client={} reason={}", event, logValue(client), logValue(reason)));
}

struct FrontLoop::Connection {
    // address is declared before parser, so it is copied from a before the parser's initialiser
    // moves a away; swapping the two members would break that.
    Connection(uint64_t i, int f, std::string a, const HttpLimits& l, Clock::time_point now)
        : id(i), fd(f), address(a), parser(l, std::move(a)), idleSince(now) {}
    enum class Phase { Reading, Writing, Draining };
    uint64_t id;
    int fd;  // -1 once closed
    std::string address;
    HttpRequestParser parser;
    std::string in, out;
    size_t sent = 0;
    Phase phase = Phase::Reading;
    // Mirrors the mask adoptWaiting() registers with epoll. watch() skips the system call when
    // they agree, so the two must start equal.
    uint32_t watching = kReadable;
    Clock::time_point idleSince, requestSince, bodySince, writeSince;
    int requests = 0;
    bool fresh = true;        // no request answered yet
    bool closeAfter = false;  // after the reply being written
    bool linger = false;      // unread bytes may follow the reply: read them away before closing
    bool peerShut = false;    // the client sent all it will send
};

FrontLoop::FrontLoop(const FrontLimits& limits, const Handler& handler, const Screen& screen, const Now& now,
                     ConnectionCaps& caps)
    : limits_(limits), handler_(handler), screen_(screen), now_(now), caps_(caps) {
    epollFd_ = epoll_create1(EPOLL_CLOEXEC);
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (epollFd_ < 0 || wakeFd_ < 0) throw std::runtime_error(std::string("cannot set up epoll: ") + std::strerror(errno));
    epoll_event e{EPOLLIN, {.u64 = kWakeId}};
    epoll_ctl(epollFd_, EPOLL_CTL_ADD, wakeFd_, &e);
}

FrontLoop::~FrontLoop() {
    for (auto& [id, c] : connections_)
        if (c->fd >= 0) ::close(c->fd);
    for (Adopted& a : adopted_) ::close(a.fd);
    ::close(wakeFd_);
    ::close(epollFd_);
}

void FrontLoop::adopt(int fd, std::string address) {
    // Counted before the loop's thread sees the socket, so that an acceptor handing out a burst
    // already finds this one in load(). close() takes it off again.
    load_.fetch_add(1, std::memory_order_relaxed);
    {
        std::lock_guard lock(adoptMutex_);
        adopted_.push_back({fd, std::move(address)});
    }
    signal();
}

void FrontLoop::stop() {
    stopRequested_ = true;
    signal();
}

void FrontLoop::wake() {
    sweepAsked_ = true;
    signal();
}

void FrontLoop::signal() {
    uint64_t one = 1;
    // Writes add up in the eventfd's counter, so several signals before the next read cost one
    // wake-up. A write that fails because the counter is full loses nothing, as the eventfd is
    // readable then.
    [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

bool FrontLoop::run() {
    epoll_event events[kMaxEvents];
    while (!(stopping_ && connections_.empty())) {
        // The timeout of 100 ms keeps sweep() running when no socket has news. On EINTR ready is
        // -1, so the event loop below is skipped and the round goes on.
        const int ready = epoll_wait(epollFd_, events, kMaxEvents, static_cast<int>(kSweepPeriod.count()));
        if (ready < 0 && errno != EINTR) {
            spdlog::error("event=serve_failed error={}", logValue(std::strerror(errno)));
            return false;
        }
        for (int i = 0; i < ready; ++i) {
            if (events[i].data.u64 != kWakeId) {
                onEvent(events[i].data.u64, events[i].events);
                continue;
            }
            uint64_t count = 0;
            // Resets the counter; otherwise the level-triggered epoll would report it again at
            // once. Reading it before adoptWaiting() takes the list means that a socket queued
            // after the swap leaves a new signal behind.
            [[maybe_unused]] ssize_t n = ::read(wakeFd_, &count, sizeof count);
            if (sweepAsked_.exchange(false)) nextSweep_ = {};
            adoptWaiting();
        }
        if (stopRequested_ && !stopping_) beginStop();
        const Clock::time_point now = now_();
        if (now >= nextSweep_) sweep(now);
        forgetClosed();
    }
    return true;
}

void FrontLoop::adoptWaiting() {
    std::vector<Adopted> adopted;
    {
        std::lock_guard lock(adoptMutex_);
        adopted.swap(adopted_);
    }
    for (Adopted& a : adopted) {
        const uint64_t id = nextId_++;
        auto c = std::make_unique<Connection>(id, a.fd, std::move(a.address), limits_.http, now_());
        Connection& added = *c;
        connections_.emplace(id, std::move(c));
        epoll_event e{kReadable, {.u64 = id}};
        // The connection is already in the map, so a failed registration or a stopping loop goes
        // through close(), which gives back its place in the caps.
        if (stopping_ || epoll_ctl(epollFd_, EPOLL_CTL_ADD, a.fd, &e) != 0) close(added);
    }
}

void FrontLoop::watch(Connection& c, uint32_t events) {
    if (c.watching == events) return;
    c.watching = events;
    epoll_event e{events, {.u64 = c.id}};
    epoll_ctl(epollFd_, EPOLL_CTL_MOD, c.fd, &e);
}

void FrontLoop::onEvent(uint64_t id, uint32_t events) {
    auto it = connections_.find(id);
    // Events carry an id, not a descriptor: the system may give a closed descriptor's number to a
    // new socket within the same round, and a leftover event must not reach that one.
    if (it == connections_.end() || it->second->fd < 0) return;
    Connection& c = *it->second;
    if (events & (EPOLLERR | EPOLLHUP)) return close(c);
    if (c.phase == Connection::Phase::Draining) return drain(c);
    if (c.phase == Connection::Phase::Writing) {
        writeTo(c);
        if (c.fd < 0 || c.phase != Connection::Phase::Reading) return;
        return advance(c);  // a request sent right behind the last one is in the buffer already
    }
    readFrom(c, events);
}

void FrontLoop::readFrom(Connection& c, uint32_t events) {
    // Never more than one request's worth waits here: the parser refuses anything larger.
    const size_t cap = limits_.http.maxHeaderBytes + limits_.http.maxBodyBytes + kReadChunk;
    char chunk[kReadChunk];
    while (c.in.size() < cap) {
        ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
        if (n > 0) {
            c.in.append(chunk, static_cast<size_t>(n));
            // A short read took everything there was; epoll tells of more. Only a client that
            // closed its side is read to the end now, so that it is answered knowing that.
            if (static_cast<size_t>(n) < sizeof chunk && !(events & EPOLLRDHUP)) break;
            continue;
        }
        if (n == 0) c.peerShut = true;
        else if (errno == EINTR) continue;
        else if (errno != EAGAIN && errno != EWOULDBLOCK) return close(c);
        break;
    }
    advance(c);
}

// Answers as many requests as the buffer holds, one at a time, each before the next is read.
void FrontLoop::advance(Connection& c) {
    while (c.fd >= 0 && c.phase == Connection::Phase::Reading) {
        // Noted before feed(), so that each deadline starts at the change and later pieces of the
        // same request do not push it back.
        const bool wasStarted = c.parser.started(), wasInBody = c.parser.inBody();
        HttpRequestParser::State state = c.parser.feed(c.in);
        const Clock::time_point now = now_();
        if (!wasStarted && c.parser.started()) c.requestSince = now;
        if (!wasInBody && c.parser.inBody()) c.bodySince = now;
        if (state == HttpRequestParser::State::Refused) {
            logConnectionEvent("request_refused", c.address, c.parser.refusedReason());
            c.closeAfter = c.linger = true;
            return respond(c, {c.parser.refusedStatus(), "Error"});
        }
        if (state == HttpRequestParser::State::NeedMore) {
            if (c.peerShut) return close(c);  // the rest will never come
            if (c.parser.wantsContinue()) {
                c.parser.continueSent();
                static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
                // These 25 bytes bypass c.out, so nothing would keep the rest of a partial send;
                // the connection ends instead. MSG_NOSIGNAL makes writing to a closed connection
                // an error rather than a SIGPIPE.
                if (::send(c.fd, kContinue.data(), kContinue.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(kContinue.size()))
                    return close(c);
            }
            return;
        }
        const HttpRequest& request = c.parser.request();
        // A client that half-closed still gets its reply; then the connection ends.
        if (c.peerShut || !request.keepAlive || stopping_ || c.requests + 1 >= limits_.maxRequestsPerConnection)
            c.closeAfter = true;
        std::optional<HttpResponse> refusal = screen_(request);
        const HttpResponse response = refusal ? std::move(*refusal) : handler_(request);
        if (stopRequested_) c.closeAfter = true;  // the server began to stop while this was handled
        // request refers to what the parser holds, so next() waits until the screen and the
        // handler are done with it.
        c.parser.next();
        respond(c, response);
    }
}

void FrontLoop::respond(Connection& c, const HttpResponse& r) {
    c.out.clear();
    appendResponse(c.out, r, !c.closeAfter);
    c.sent = 0;
    c.phase = Connection::Phase::Writing;
    c.writeSince = now_();
    writeTo(c);
}

void FrontLoop::writeTo(Connection& c) {
    // Read before the last bytes go out: whatever the client does on seeing the reply comes after it.
    const Clock::time_point now = now_();
    while (c.sent < c.out.size()) {
        ssize_t n = ::send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
        if (n > 0) {
            c.sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // Watching for EPOLLOUT alone leaves further requests in the socket's buffer until this
        // reply is out.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return watch(c, EPOLLOUT);
        return close(c);
    }
    // Counted once the whole reply is out, so advance() adds one for the request in hand: with a
    // limit of 1000, the request that finds 999 here is the last.
    ++c.requests;
    if (c.closeAfter && c.linger) {
        // Closing with unread bytes would reset the connection, and the client could lose the reply.
        ::shutdown(c.fd, SHUT_WR);
        c.phase = Connection::Phase::Draining;
        c.writeSince = now;
        return watch(c, kReadable);
    }
    if (c.closeAfter) return close(c);
    c.phase = Connection::Phase::Reading;
    c.fresh = false;
    c.idleSince = now;
    watch(c, kReadable);
}

void FrontLoop::drain(Connection& c) {
    char chunk[kReadChunk];
    while (true) {
        ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
        // The bytes are thrown away. End of stream or an error closes, and sweep() sets the limit
        // for a client that keeps its side open.
        if (n > 0) continue;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        return close(c);
    }
}

void FrontLoop::close(Connection& c) {
    ::close(c.fd);
    c.fd = -1;
    caps_.giveBack(c.address);
    load_.fetch_sub(1, std::memory_order_relaxed);
    // Erasing here would free c under its callers and upset the loops over connections_ in sweep()
    // and beginStop().
    closed_.push_back(c.id);
}

void FrontLoop::forgetClosed() {
    for (uint64_t id : closed_) connections_.erase(id);
    closed_.clear();
}

void FrontLoop::sweep(Clock::time_point now) {
    nextSweep_ = now + kSweepPeriod;
    for (auto& [id, cp] : connections_) {
        Connection& c = *cp;
        if (c.fd < 0) continue;
        Clock::time_point deadline = Clock::time_point::max();
        const char* reason = nullptr;
        if (c.phase == Connection::Phase::Writing) {
            deadline = c.writeSince + limits_.writeTimeout, reason = "the reply was not taken in time";
        } else if (c.phase == Connection::Phase::Draining) {
            // The default writeTimeout of 5000 ms gives a drain deadline of 2000 ms; a
            // writeTimeout of 500 ms shortens it to 500.
            deadline = c.writeSince + std::min<std::chrono::milliseconds>(limits_.writeTimeout, kDrainTime);
        } else if (c.parser.inBody()) {
            deadline = c.bodySince + limits_.bodyTimeout, reason = "the body did not arrive in time";
        } else if (c.parser.started() || c.fresh) {
            // A fresh connection has the header deadline from its adoption on; after the first
            // reply the idle one applies until the next request starts.
            deadline = (c.parser.started() ? c.requestSince : c.idleSince) + limits_.headerTimeout,
            reason = "the headers did not arrive in time";
        } else {
            deadline = c.idleSince + limits_.idleTimeout;  // an idle keep-alive connection: no log
        }
        if (now < deadline) continue;
        // A fresh connection that never started a request has a reason set too, but closes without
        // a log.
        if (reason && (c.parser.started() || c.phase == Connection::Phase::Writing))
            logConnectionEvent("connection_timed_out", c.address, reason);
        close(c);
    }
}

void FrontLoop::beginStop() {
    // From here on advance() ends each connection after its reply and adoptWaiting() closes
    // newcomers, so the map empties and run() can return.
    stopping_ = true;
    // Connections waiting for a request end now; those with a reply on its way are answered first.
    for (auto& [id, c] : connections_) {
        if (c->fd < 0) continue;
        if (c->phase == Connection::Phase::Writing)
            c->closeAfter = true;
        else
            close(*c);
    }
}

}  // namespace scoreserver
