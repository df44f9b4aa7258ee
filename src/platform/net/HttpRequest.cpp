/*
 * Records the outcome of an exchange and runs the waiting callback, and shortens addresses for the
 * log.
 */
#include "platform/net/HttpRequest.h"

namespace engine {

void HttpRequest::onDone(std::function<void(const HttpRequest&)> callback) {
    if (done()) {
        if (callback) callback(*this);
        return;
    }
    // A second call while the request runs replaces the earlier callback.
    onDone_ = std::move(callback);
}

void HttpRequest::finish(long status, std::string body) {
    status_ = status;
    body_ = std::move(body);
    state_ = State::Finished;
    // The state is set first so the callback sees a done request; moving it to a local keeps it
    // alive while it runs.
    if (auto callback = std::move(onDone_)) callback(*this);
}

void HttpRequest::fail(std::string error) {
    body_.clear();
    error_ = std::move(error);
    state_ = State::Failed;
    if (auto callback = std::move(onDone_)) callback(*this);
}

std::string HttpRequest::loggable(std::string_view url) {
    size_t scheme = url.find("://");
    size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    size_t end = url.find_first_of("?#", hostStart);
    std::string_view head = url.substr(0, end);
    size_t at = head.find('@', hostStart);
    size_t slash = head.find('/', hostStart);
    // An "@" counts as user info only before the first slash: u@h/x?y becomes h/x, while h/@x
    // stays.
    if (at != std::string_view::npos && (slash == std::string_view::npos || at < slash))
        return std::string(head.substr(0, hostStart)) + std::string(head.substr(at + 1));
    return std::string(head);
}

}  // namespace engine
