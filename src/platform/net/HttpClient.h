#pragma once
// Non-blocking HTTP over libcurl's multi interface. Nothing happens between
// calls of poll(), which runs the transfers and delivers the finished ones, so
// every completion is seen on the thread that polls (the main thread, through
// HttpSystem). Only http and https addresses are fetched.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/FormEncoding.h"
#include "platform/net/HttpRequest.h"

namespace engine {

struct HttpLimits {
    double connectTimeoutSeconds = 10;
    double totalTimeoutSeconds = 60;       // the whole exchange; 0 for none
    size_t maxResponseBytes = 1 << 20;     // a larger body fails the request
};

struct HttpRequestOptions {
    size_t maxResponseBytes = 0;  // 0: the client's limit
    bool followRedirects = false; // up to 3 hops, http and https only
};

class HttpClient {
public:
    explicit HttpClient(HttpLimits limits = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<HttpRequest> get(std::string url, HttpRequestOptions options = {});
    // POST of an URL-encoded form, fields in the given order.
    std::shared_ptr<HttpRequest> postForm(std::string url, const FormFields& fields, HttpRequestOptions options = {});

    // Advances every transfer without blocking; finished requests get their result here.
    void poll();
    size_t runningCount() const { return transfers_.size(); }

    const HttpLimits& limits() const { return limits_; }
    void setLimits(const HttpLimits& limits) { limits_ = limits; }

    static bool isWebAddress(std::string_view url);

private:
    struct Transfer;
    std::shared_ptr<HttpRequest> start(std::string url, const std::string* postBody, const HttpRequestOptions& options);
    void complete(Transfer& t, int curlCode);
    static size_t appendBody(char* data, size_t size, size_t count, void* transfer);

    HttpLimits limits_;
    void* multi_ = nullptr;  // CURLM*
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
