#pragma once
// A scripted stand-in for the score server, for replies the real one never
// gives (wrong texts, error pages, long delays) and for reading the exact
// request bytes the client sends. Runs on an ephemeral loopback port.
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace onlinetest {

struct FakeReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::chrono::milliseconds delay{0};
};

class FakeScoreServer {
public:
    FakeScoreServer();
    ~FakeScoreServer();

    // Every path answers this until changed.
    void reply(FakeReply r);
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    struct Seen {
        std::string method, path, contentType, body;
    };
    std::vector<Seen> requests();

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    FakeReply reply_;
    std::vector<Seen> seen_;
};

}  // namespace onlinetest
