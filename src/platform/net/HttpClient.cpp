/*
 * Runs HTTP transfers through one curl multi handle, with a Transfer for each request still under
 * way. start() turns a URL into a shared HttpRequest and, if setup succeeds, stores its Transfer
 * in transfers_; poll() lets curl move data, which reaches appendBody(), then takes finished
 * transfers out of the list and hands them to complete(). That ends the request through finish()
 * or fail(), which run the waiting callback. Setup errors come back as a request that has already
 * failed, not as null, so callers handle a single kind of result.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/core/Log.h"

namespace engine {

// curl holds raw pointers to this object and its error buffer, so it lives on the heap at a fixed
// address until the easy handle is cleaned up.
struct HttpClient::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpRequest> request;
    std::string body;
    size_t maxBytes = 0;
    long status = 0;
    bool overLimit = false;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {
CURLM* asMulti(void* m) { return static_cast<CURLM*>(m); }

// Rounds to the nearest millisecond, so 1.5 gives 1500; zero or less gives 0, which curl reads as
// no limit for the total timeout.
long millis(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000.0 + 0.5) : 0; }
}  // namespace

size_t HttpClient::appendBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > t->maxBytes) {
        // The resulting write error looks like any other, so the flag tells complete() the real
        // cause.
        t->overLimit = true;
        return 0;  // makes curl end the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

HttpClient::HttpClient(HttpLimits limits) : limits_(limits) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // An easy handle must leave the multi handle before it is cleaned up, and the multi handle
    // goes last.
    for (auto& t : transfers_) {
        curl_multi_remove_handle(asMulti(multi_), t->easy);
        curl_easy_cleanup(t->easy);
        // Whoever still waits learns the request is over; callbacks may point into a world being torn down.
        t->request->onDone_ = nullptr;
        t->request->fail("the HTTP client shut down");
    }
    curl_multi_cleanup(asMulti(multi_));
}

bool HttpClient::isWebAddress(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        return url.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return startsWith("http://") || startsWith("https://");
}

std::shared_ptr<HttpRequest> HttpClient::get(std::string url, HttpRequestOptions options) {
    return start(std::move(url), nullptr, options);
}

std::shared_ptr<HttpRequest> HttpClient::postForm(std::string url, const FormFields& fields, HttpRequestOptions options) {
    std::string body = encodeForm(fields);
    return start(std::move(url), &body, options);
}

std::shared_ptr<HttpRequest> HttpClient::start(std::string url, const std::string* postBody,
                                               const HttpRequestOptions& options) {
    auto request = std::make_shared<HttpRequest>(std::move(url));
    if (!isWebAddress(request->url())) {
        request->fail("only http and https addresses are fetched");
        return request;
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
        request->fail("libcurl could not make a transfer");
        return request;
    }
    auto t = std::make_unique<Transfer>();
    t->easy = easy;
    t->request = request;
    t->maxBytes = options.maxResponseBytes ? options.maxResponseBytes : limits_.maxResponseBytes;

    curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, millis(limits_.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, millis(limits_.totalTimeoutSeconds));
    // Stops a body whose announced length is too large; appendBody() counts the bytes of those
    // that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpClient::appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quindle/1.0");
    if (options.followRedirects) {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }
    if (postBody) {
        // The size must be set before the body is copied; otherwise curl would measure it as a C
        // string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
    }
    if (curl_multi_add_handle(asMulti(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->fail("libcurl refused the transfer");
        return request;
    }
    transfers_.push_back(std::move(t));
    return request;
}

void HttpClient::poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(asMulti(multi_), &running);
    // Collect first: a completion callback may start new requests.
    std::vector<std::pair<Transfer*, CURLcode>> finished;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(asMulti(multi_), &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // A message is valid only until its handle is removed, so the result code is copied out
        // here.
        if (t) finished.emplace_back(t, msg->data.result);
    }
    for (auto& [t, code] : finished) {
        // Callbacks from earlier rounds may have grown transfers_, so the entry is looked up anew
        // by its pointer.
        auto it = std::find_if(transfers_.begin(), transfers_.end(), [t = t](auto& p) { return p.get() == t; });
        if (it == transfers_.end()) continue;
        std::unique_ptr<Transfer> owned = std::move(*it);
        transfers_.erase(it);
        curl_multi_remove_handle(asMulti(multi_), owned->easy);
        owned->error[CURL_ERROR_SIZE - 1] = 0;
        // Must be read before the easy handle is cleaned up; the error text lives in the Transfer
        // and outlasts the handle.
        if (code == CURLE_OK) curl_easy_getinfo(owned->easy, CURLINFO_RESPONSE_CODE, &owned->status);
        curl_easy_cleanup(owned->easy);
        complete(*owned, code);
    }
}

void HttpClient::complete(Transfer& t, int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    if (code == CURLE_OK) {
        t.request->finish(t.status, std::move(t.body));
        return;
    }
    std::string why;
    if (t.overLimit || code == CURLE_FILESIZE_EXCEEDED)
        why = "response larger than " + std::to_string(t.maxBytes) + " bytes";
    else
        why = t.error[0] ? t.error : curl_easy_strerror(code);
    logDebug("http {}: {}", HttpRequest::loggable(t.request->url()), why);
    t.request->fail(std::move(why));
}

}  // namespace engine
