#include "support/FakeScoreServer.h"

namespace onlinetest {

FakeScoreServer::FakeScoreServer() {
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        FakeReply r;
        {
            std::lock_guard lock(mutex_);
            seen_.push_back({req.method, req.path, req.get_header_value("Content-Type"), req.body});
            r = reply_;
        }
        std::this_thread::sleep_for(r.delay);
        res.status = r.status;
        res.set_content(r.body, r.contentType.c_str());
    };
    server_.set_keep_alive_max_count(1);  // no idle connection holds up the end of a test
    server_.Post(".*", handle);
    server_.Get(".*", handle);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the accept loop runs would be missed and the loop never end.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeScoreServer::~FakeScoreServer() {
    server_.stop();
    thread_.join();
}

void FakeScoreServer::reply(FakeReply r) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(r);
}

std::vector<FakeScoreServer::Seen> FakeScoreServer::requests() {
    std::lock_guard lock(mutex_);
    return seen_;
}

}  // namespace onlinetest
