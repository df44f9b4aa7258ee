#pragma once
// The score server's front door: one thread waits on every open connection
// with epoll and reads whole requests, under deadlines for the headers and the
// body, before a worker thread is spent on them; a worker only runs the
// handler. So a connection that is idle, slow or hostile costs a few bytes of
// memory, never a worker, and honest requests are answered beside thousands
// of them. It also caps open connections per client address and in all, and
// keep-alive idle time and requests per connection.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "HttpRequestParser.h"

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
    int workers = 64;
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

// The status line's reason phrase.
const char* statusReason(int status);
std::string formatResponse(const HttpResponse& r, bool keepAlive);

class HttpFront {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    // On a worker thread: the reply to a whole request.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    // On the front's thread, before a worker is taken: a reply to send at once
    // (a refusal), or nothing to hand the request to a worker.
    using Screen = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    HttpFront(const FrontLimits& limits, Handler handler, Screen screen, Now now = Clock::now);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // The port bound (port 0: any free one), or -1.
    int bind(const std::string& host, int port);
    // Serves until stop(): then the requests being handled are answered and
    // every connection is closed. False when serving failed.
    bool serve();
    // From any thread.
    void stop();
    // From any thread: look at the deadlines again now (for a clock a test moves).
    void wake();

    // The front's clock checks deadlines this often, at the least.
    static constexpr std::chrono::milliseconds kSweepPeriod{100};

private:
    struct Connection;
    struct Job {
        uint64_t id;
        HttpRequest request;
    };
    struct Done {
        uint64_t id;
        HttpResponse response;
    };

    void accept();
    void onEvent(uint64_t id, uint32_t events);
    void readFrom(Connection& c);
    void advance(Connection& c);
    void respond(Connection& c, const HttpResponse& r);
    void writeTo(Connection& c);
    void drain(Connection& c);
    void close(Connection& c);
    void watch(Connection& c, uint32_t events);
    void sweep(Clock::time_point now);
    void collectDone();
    void beginStop();
    void work();
    void signal();  // wakes the front's thread

    FrontLimits limits_;
    Handler handler_;
    Screen screen_;
    Now now_;
    int listenFd_ = -1, epollFd_ = -1, wakeFd_ = -1;
    std::atomic<bool> stopRequested_ = false, sweepAsked_ = false;
    bool stopping_ = false;
    uint64_t nextId_ = 1;
    std::unordered_map<uint64_t, std::unique_ptr<Connection>> connections_;
    std::unordered_map<std::string, int> perAddress_;
    Clock::time_point nextSweep_{};

    std::mutex jobsMutex_;
    std::condition_variable jobsReady_;
    std::deque<Job> jobs_;
    bool workersStop_ = false;
    std::mutex doneMutex_;
    std::vector<Done> done_;
    bool doneSignalled_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace scoreserver
