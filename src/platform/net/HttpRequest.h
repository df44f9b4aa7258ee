#pragma once
// One HTTP exchange, shared between the HttpClient that runs it and whoever
// waits for it. Everything here is read and written on the main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/time/Routine.h"

namespace engine {

class HttpRequest {
public:
    enum class State { Running, Finished, Failed };

    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    State state() const { return state_; }
    bool done() const { return state_ != State::Running; }
    // The transfer itself broke (no connection, refused address, limit hit);
    // a server that answered with an error status is Finished, not Failed.
    bool failed() const { return state_ == State::Failed; }
    long status() const { return status_; }
    const std::string& error() const { return error_; }

    // The body as received; empty while running and after a failure.
    std::string_view text() const { return body_; }
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(body_.data()), body_.size()};
    }

    // Called once, on the main thread, when the request is done (at once if it already is).
    void onDone(std::function<void(const HttpRequest&)> callback);

    // The address without user info, query or fragment: safe to log.
    static std::string loggable(std::string_view url);

private:
    friend class HttpClient;
    void finish(long status, std::string body);
    void fail(std::string error);

    std::string url_;
    State state_ = State::Running;
    long status_ = 0;
    std::string body_;
    std::string error_;
    std::function<void(const HttpRequest&)> onDone_;
};

// co_await engine::waitRequest(request) inside a routine: resumes once it is done.
inline WaitAwaiter waitRequest(std::shared_ptr<const HttpRequest> request) {
    return waitUntil([r = std::move(request)] { return !r || r->done(); });
}

}  // namespace engine
