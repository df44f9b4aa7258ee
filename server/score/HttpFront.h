#pragma once
// The score server's front door: one thread accepts connections and hands
// each to the least busy of the front threads (FrontLoop), which read whole
// requests under deadlines for the headers and the body and answer them. So
// a connection that is idle, slow or hostile costs a few bytes of memory,
// never a thread, and honest requests are answered beside thousands of them,
// with no hand-over between threads per request. It also caps open
// connections per client address and in all, and keep-alive idle time and
// requests per connection.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "ConnectionCaps.h"
#include "FrontLoop.h"

namespace scoreserver {

class HttpFront {
public:
    using Clock = FrontLoop::Clock;
    using Now = FrontLoop::Now;
    using Handler = FrontLoop::Handler;
    using Screen = FrontLoop::Screen;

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

    static constexpr std::chrono::milliseconds kSweepPeriod = FrontLoop::kSweepPeriod;

private:
    void acceptAll();
    FrontLoop& leastBusy();

    FrontLimits limits_;
    Handler handler_;
    Screen screen_;
    Now now_;
    ConnectionCaps caps_;
    std::vector<std::unique_ptr<FrontLoop>> loops_;
    int listenFd_ = -1, epollFd_ = -1, wakeFd_ = -1;
    std::atomic<bool> stopRequested_ = false;
};

}  // namespace scoreserver
