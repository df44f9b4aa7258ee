#pragma once
// One thread of the front door: it waits with its own epoll on its share of
// the open connections, reads each request whole under the header and body
// deadlines, and then answers it itself, so a request costs no hand-over
// between threads. An idle, slow or hostile connection costs a few bytes and
// never holds the thread; a request that waits (for the database) holds up
// only the other connections of this thread.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ConnectionCaps.h"
#include "HttpRequestParser.h"
#include "HttpResponse.h"

namespace scoreserver {

struct FrontLimits {
    HttpLimits http;
    std::chrono::milliseconds headerTimeout{5000};  // a request's line and headers, from their first byte
    std::chrono::milliseconds bodyTimeout{5000};    // its body, from the end of the headers
    std::chrono::milliseconds idleTimeout{5000};    // keep-alive: between a reply and the next request
    std::chrono::milliseconds writeTimeout{5000};   // a reply taken by the client
    int maxRequestsPerConnection = 1000;
    int maxConnectionsPerAddress = 32;  // 0: no cap
    int maxConnections = 10000;
    int workers = 64;  // front threads, each reading and answering its share of the connections
};

// A throttled warning about one connection (refused, timed out).
void logConnectionEvent(const char* event, const std::string& client, const char* reason);

class FrontLoop {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    // The reply to a whole request, on this loop's thread.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    // Asked first: a reply to send at once (a refusal), or nothing to run the handler.
    using Screen = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    // The functions and `caps` must outlive the loop.
    FrontLoop(const FrontLimits& limits, const Handler& handler, const Screen& screen, const Now& now,
              ConnectionCaps& caps);
    ~FrontLoop();
    FrontLoop(const FrontLoop&) = delete;
    FrontLoop& operator=(const FrontLoop&) = delete;

    // From any thread: the loop takes over an accepted connection (and its place in the caps).
    void adopt(int fd, std::string address);
    // Connections open here or on their way, for choosing where the next one goes.
    int load() const { return load_.load(std::memory_order_relaxed); }
    // Serves until stop(): then the request in hand is answered and every connection closed.
    // False when waiting for events failed.
    bool run();
    // From any thread.
    void stop();
    // From any thread: look at the deadlines again now (for a clock a test moves).
    void wake();

    // Deadlines are checked this often, at the least.
    static constexpr std::chrono::milliseconds kSweepPeriod{100};

private:
    struct Connection;
    struct Adopted {
        int fd;
        std::string address;
    };

    void adoptWaiting();
    void onEvent(uint64_t id, uint32_t events);
    void readFrom(Connection& c, uint32_t events);
    void advance(Connection& c);
    void respond(Connection& c, const HttpResponse& r);
    void writeTo(Connection& c);
    void drain(Connection& c);
    void close(Connection& c);
    void forgetClosed();
    void watch(Connection& c, uint32_t events);
    void sweep(Clock::time_point now);
    void beginStop();
    void signal();

    const FrontLimits& limits_;
    const Handler& handler_;
    const Screen& screen_;
    const Now& now_;
    ConnectionCaps& caps_;
    int epollFd_ = -1, wakeFd_ = -1;
    std::atomic<bool> stopRequested_ = false, sweepAsked_ = false;
    std::atomic<int> load_ = 0;
    bool stopping_ = false;
    uint64_t nextId_ = 1;
    std::unordered_map<uint64_t, std::unique_ptr<Connection>> connections_;
    std::vector<uint64_t> closed_;  // closed during this round of events, forgotten after it
    Clock::time_point nextSweep_{};
    std::mutex adoptMutex_;
    std::vector<Adopted> adopted_;
};

}  // namespace scoreserver
