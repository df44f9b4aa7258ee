// The front door with real sockets on loopback and a clock the test moves, so
// every deadline is met or missed exactly when the test says.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "HttpFront.h"
#include "RawClient.h"

using namespace scoreserver;
using namespace std::chrono_literals;
using scoretest::RawClient;

namespace {
// The Content-Length is taken from the body, 3 for "a=1". Extra header lines go in after it and
// must each bring their own line ending, or they would run into the blank line that ends the
// headers.
std::string request(std::string_view body = "a=1", std::string_view extra = "") {
    return "POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
           std::string(extra) + "\r\n" + std::string(body);
}

class HttpFrontTest : public ::testing::Test {
protected:
    // Builds the front with a handler that echoes the request, a check that may answer before the
    // handler, and the test's clock. Tests set their limits before calling this, as the front
    // receives them on construction.
    void start(FrontLimits l = {}) {
        limits = l;
        front = std::make_unique<HttpFront>(
            limits,
            [this](const HttpRequest& r) {
                // Counted before the hold, so a test that sees the count rise knows a request is
                // inside the handler and stays there until released.
                ++handled;
                while (holdHandler) std::this_thread::sleep_for(1ms);
                return HttpResponse{200, r.method + " " + r.path + " " + r.body};
            },
            [](const HttpRequest& r) -> std::optional<HttpResponse> {
                // A response returned here is sent without running the handler, so it comes even
                // while the handler is held and leaves the count alone.
                if (r.path == "/refuse") return HttpResponse{429, "Error"};
                return std::nullopt;
            },
            [this] { return now.load(); });
        // Port 0 lets the system pick a free port. Binding happens before the serving thread
        // starts, so the test knows the port at once.
        port = front->bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        serving = std::thread([this] { served = front->serve(); });
    }
    void TearDown() override {
        // The hold is released first, since a handler still waiting would keep the serving thread
        // from finishing and the join would hang.
        holdHandler = false;
        if (front) front->stop();
        // A test may already have joined the thread itself, and joining twice is an error.
        if (serving.joinable()) serving.join();
    }
    // Moves the front's clock and makes it look at its deadlines.
    void advance(std::chrono::milliseconds by) {
        // The time is changed before the wake-up; the other way round, the front could check its
        // deadlines against the old time and go back to waiting.
        now = now.load() + by;
        front->wake();
    }
    static bool answered(RawClient& c) { return c.reply().find("200 OK") != std::string::npos; }
    // With one front thread: once a new request is answered, the front has read every byte sent
    // before it, as it answers only between rounds of reading.
    void settle() {
        // Its own loopback address keeps this connection from counting against the per-address
        // limit of the clients under test.
        RawClient c(port, "127.0.0.9");
        c.send(request());
        ASSERT_TRUE(answered(c));
    }

    FrontLimits limits;
    // Atomic because the front's threads read the time while the test moves it.
    std::atomic<HttpFront::Clock::time_point> now{HttpFront::Clock::time_point{} + 1h};
    std::atomic<bool> holdHandler = false;
    std::atomic<int> handled = 0;
    // Declared after the clock and flags its callbacks use, so it is destroyed before them.
    std::unique_ptr<HttpFront> front;
    std::thread serving;
    // Written by the serving thread without a lock, so read it only after joining that thread.
    bool served = false;
    int port = 0;
};
}  // namespace

TEST_F(HttpFrontTest, AnswersWholeRequestsPipelinedOrHalfClosed) {
    start();
    RawClient c(port);
    // Both requests go out in a single send, so the front must find where the first body ends and
    // keep the rest for the next request.
    c.send(request("x=1") + request("x=2"));
    EXPECT_EQ(c.reply(),
              "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 14\r\n"
              "Connection: keep-alive\r\n\r\nPOST /echo x=1");
    EXPECT_NE(c.reply().find("POST /echo x=2"), std::string::npos) << "the second request, in order";
    RawClient half(port);
    half.send(request("y=3"));
    half.shutdownWrite();  // sent everything: the reply still comes, then the end
    EXPECT_NE(half.reply().find("POST /echo y=3"), std::string::npos);
    EXPECT_TRUE(half.closedByServer());
    RawClient waits(port);
    // Only the headers are sent at first; the body follows once the interim 100 reply has arrived.
    waits.send("POST /echo?q=1 HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n");
    EXPECT_EQ(waits.reply(), "HTTP/1.1 100 Continue\r\n\r\n");
    waits.send("z=4");
    EXPECT_NE(waits.reply().find("POST /echo z=4"), std::string::npos) << "the query is not part of the path";
}

struct Refusal {
    std::string bytes;
    int status;
};
class HttpFrontRefusal : public HttpFrontTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(HttpFrontRefusal, IsAnsweredAndTheConnectionClosed) {
    FrontLimits l;
    // A small limit lets a body of 65 bytes show the 413 case.
    l.http.maxBodyBytes = 64;
    start(l);
    RawClient c(port);
    c.send(GetParam().bytes);
    std::string r = c.reply();
    // "HTTP/1.1 " is nine characters and the status three, hence the twelve compared.
    EXPECT_EQ(r.substr(0, 12), "HTTP/1.1 " + std::to_string(GetParam().status)) << r;
    EXPECT_NE(r.find("\r\n\r\nError"), std::string::npos);
    EXPECT_TRUE(c.closedByServer());
    EXPECT_EQ(handled, 0);
}

// The request helper adds two headers of its own, so 101 here makes 103 in the request.
std::string manyHeaders(int n) {
    std::string extra;
    for (int i = 0; i < n; ++i) extra += "X-" + std::to_string(i) + ": v\r\n";
    return request("a=1", extra);
}

// The second Content-Length case announces both 3 and 4 for one body, which leaves its end
// ambiguous. The /refuse case asks for the close itself, because the test expects every connection
// here to end.
INSTANTIATE_TEST_SUITE_P(Requests, HttpFrontRefusal, ::testing::Values(
    Refusal{manyHeaders(10'000), 431}, Refusal{manyHeaders(101), 431},
    Refusal{"GET /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", 431},
    Refusal{request(std::string(65, 'b')), 413}, Refusal{"garbage\r\n\r\n", 400},
    Refusal{"GET / SPDY/3\r\n\r\n", 400}, Refusal{request("a=1", "Content-Length: 4\r\n"), 400},
    Refusal{"POST /echo HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\na=1\r\n0\r\n\r\n", 411},
    Refusal{"GET /refuse HTTP/1.1\r\nConnection: close\r\n\r\n", 429}));

TEST_F(HttpFrontTest, SlowHeadersAndSlowBodiesAreCutAtTheirDeadlines) {
    FrontLimits l;
    l.headerTimeout = 5000ms;
    l.bodyTimeout = 3000ms;
    // A single front thread is what makes settle prove that all earlier bytes were read.
    l.workers = 1;
    start(l);
    RawClient slowHead(port), slowBody(port), silent(port);
    slowHead.send("POST /echo HTTP/1.1\r\nX-1: a\r\n");
    slowBody.send("POST /echo HTTP/1.1\r\nContent-Length: 10\r\n\r\nab");
    settle();
    // Time runs 2999, 3000, 4999, 5000 ms. The body is cut at 3000 although bytes arrived 1 ms
    // earlier, and the headers at 5000 although a line arrived at 4999: each deadline counts from
    // the start, not from the last byte.
    advance(2999ms);
    slowHead.send("X-2: b\r\n");
    slowBody.send("cd");
    settle();
    advance(1ms);
    EXPECT_TRUE(slowBody.closedByServer());
    advance(1999ms);
    slowHead.send("X-3: c\r\n");
    settle();
    advance(1ms);
    EXPECT_TRUE(slowHead.closedByServer()) << "a line now and then does not stretch the deadline";
    EXPECT_TRUE(silent.closedByServer()) << "a connection that never sends must not stay";
    RawClient onTime(port);
    onTime.send(request());
    EXPECT_TRUE(answered(onTime));
}

TEST_F(HttpFrontTest, KeepAliveEndsWhenIdleOrAfterItsRequestCount) {
    FrontLimits l;
    l.idleTimeout = 1000ms;
    l.maxRequestsPerConnection = 3;
    start(l);
    RawClient idle(port), counted(port);
    idle.send(request());
    ASSERT_TRUE(answered(idle));
    advance(999ms);
    // This request at 999 ms starts the idle time afresh, so the connection ends only after a
    // further full 1000 ms.
    idle.send(request());
    ASSERT_TRUE(answered(idle));
    advance(1000ms);
    EXPECT_TRUE(idle.closedByServer());
    // This connection has been open and silent for 1999 ms and must still be served: the idle
    // limit concerns connections that have already had an answer. Its third reply announces the
    // close.
    for (int i = 0; i < 3; ++i) {
        counted.send(request());
        std::string r = counted.reply();
        EXPECT_NE(r.find(i < 2 ? "keep-alive" : "Connection: close"), std::string::npos) << i;
    }
    EXPECT_TRUE(counted.closedByServer());
}

TEST_F(HttpFrontTest, OpenConnectionsAreCappedPerAddressAndIdleOnesStarveNoOne) {
    FrontLimits l;
    l.maxConnectionsPerAddress = 40;
    l.workers = 1;
    start(l);
    std::vector<std::unique_ptr<RawClient>> hostile;
    for (int i = 0; i < 40; ++i) {
        hostile.push_back(std::make_unique<RawClient>(port, "127.0.0.2"));
        // Half the connections stall inside their headers and half inside a body, so neither kind
        // of wait may occupy the only worker.
        hostile.back()->send(i % 2 ? "POST /echo HTTP/1.1\r\nX: 1\r\n" : "POST /echo HTTP/1.1\r\nContent-Length: 9\r\n\r\na");
    }
    RawClient honest(port, "127.0.0.3");
    honest.send(request());
    EXPECT_TRUE(answered(honest)) << "one worker, forty connections holding on: still answered";
    // The forty-first connection from that address is over the cap and is closed without having
    // sent anything.
    RawClient overCap(port, "127.0.0.2");
    EXPECT_TRUE(overCap.closedByServer());
    advance(limits.headerTimeout);
    for (auto& c : hostile) EXPECT_TRUE(c->closedByServer());
    RawClient later(port, "127.0.0.2");
    later.send(request());
    EXPECT_TRUE(answered(later)) << "places free up as the slow ones are cut";
}

TEST_F(HttpFrontTest, ARequestInHandHoldsUpOnlyItsOwnFrontThread) {
    FrontLimits l;
    l.workers = 2;
    start(l);
    RawClient busy(port, "127.0.0.2"), other(port, "127.0.0.3");
    // Held before the request is sent, so the handler cannot finish before the test looks.
    holdHandler = true;
    busy.send(request("slow=1"));
    while (handled == 0) std::this_thread::sleep_for(1ms);
    // The path must be /refuse: an ordinary request would reach the held handler as well and never
    // be answered.
    other.send("GET /refuse HTTP/1.1\r\n\r\n");
    EXPECT_EQ(other.reply().substr(0, 12), "HTTP/1.1 429") << "answered by the other thread meanwhile";
    holdHandler = false;
    EXPECT_NE(busy.reply().find("slow=1"), std::string::npos);
}

TEST_F(HttpFrontTest, StopAnswersTheRequestsInHandAndClosesTheRest) {
    start();
    RawClient busy(port), idle(port);
    holdHandler = true;
    busy.send(request("last=1"));
    while (handled == 0) std::this_thread::sleep_for(1ms);
    // Called while the handler is still held: the idle connection must close straight away,
    // without waiting for the busy one. TearDown calls stop again, so a repeated call has to be
    // harmless.
    front->stop();
    EXPECT_TRUE(idle.closedByServer());
    holdHandler = false;
    std::string r = busy.reply();
    EXPECT_NE(r.find("last=1"), std::string::npos);
    EXPECT_NE(r.find("Connection: close"), std::string::npos);
    // Joining makes the serving thread's result visible here and shows that serve returned.
    serving.join();
    EXPECT_TRUE(served);
}
