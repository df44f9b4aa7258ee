#pragma once
// Reads one HTTP/1.x request at a time from the bytes a connection received,
// with hard limits, before any thread is spent on it. Only what the score
// server's clients send is understood: a request line, headers, and a body of
// Content-Length bytes (a chunked body is refused with 411).
#include <cstddef>
#include <string>
#include <string_view>

namespace scoreserver {

struct HttpLimits {
    size_t maxHeaderBytes = 8192;  // request line and headers
    size_t maxHeaderCount = 100;
    size_t maxBodyBytes = 4096;
};

struct HttpRequest {
    std::string method;
    std::string path;  // without the query
    std::string body;
    std::string client;  // the peer's address
    bool keepAlive = true;
};

class HttpRequestParser {
public:
    enum class State { NeedMore, Complete, Refused };

    // `client`: the peer's address, given to every request.
    HttpRequestParser(const HttpLimits& limits, std::string client) : limits_(limits) {
        request_.client = std::move(client);
    }

    // Takes bytes from the front of `buffer` (which keeps what belongs to the
    // next request) and says how far the current request is.
    State feed(std::string& buffer);
    // Once Complete: the request, until next().
    const HttpRequest& request() const { return request_; }
    // Ready for the next request; the last one's room is reused.
    void next();
    // Once Refused: the status to answer with before closing.
    int refusedStatus() const { return refused_; }
    const char* refusedReason() const { return reason_; }
    // The headers are in and the client waits for "100 Continue" before its body.
    bool wantsContinue() const { return expectContinue_ && inBody_ && bodyLength_ > 0 && !continueSent_; }
    void continueSent() { continueSent_ = true; }
    // Some of the current request has arrived (its headers may still be missing).
    bool started() const { return started_; }
    bool inBody() const { return inBody_; }

private:
    State refuse(int status, const char* reason);
    State parseHead(std::string_view head);
    bool parseHeader(std::string_view line);

    HttpLimits limits_;
    HttpRequest request_;
    size_t bodyLength_ = 0;
    size_t headerCount_ = 0;
    bool started_ = false;
    bool inBody_ = false;
    bool sawLength_ = false;
    bool expectContinue_ = false;
    bool continueSent_ = false;
    bool http10_ = false;
    int refused_ = 0;
    const char* reason_ = "";
};

}  // namespace scoreserver
