/*
 * Waits for a request and turns its result into text. RequestText chains the steps: post, wait in
 * RequestLoop, then read through ReplyText, so `reply` is written only once the request is done.
 */
#include "online/RequestLoop.h"

#include "platform/core/Log.h"

engine::Routine RequestLoop(std::shared_ptr<const engine::HttpRequest> request, RequestTiming timing) {
    float elapsed = 0;
    // `elapsed` adds up the nominal waits, not measured time; with the defaults that is about 100
    // polls before the open-ended wait below.
    while (!request->done() && elapsed < timing.maxTime) {
        co_await engine::waitUnscaled(timing.requestTime);
        elapsed += timing.requestTime;
    }
    if (!request->done()) co_await engine::waitRequest(request);
}

std::string ReplyText(const engine::HttpRequest& request, std::string_view what) {
    if (request.failed()) {
        engine::logWarn("{} to {} failed: {}", what, engine::HttpRequest::loggable(request.url()), request.error());
        return {};
    }
    if (request.status() < 200 || request.status() > 299) {
        engine::logWarn("{} to {} answered with HTTP status {}; reading it as no answer", what,
                        engine::HttpRequest::loggable(request.url()), request.status());
        return {};
    }
    // A successful answer with an empty body looks the same to callers as a failure.
    return std::string(request.text());
}

engine::Routine RequestText(engine::HttpClient& client, std::string url, engine::FormFields fields, RequestTiming timing,
                            std::string& reply, std::string what) {
    std::shared_ptr<engine::HttpRequest> request = client.postForm(std::move(url), fields);
    co_await RequestLoop(request, timing);
    reply = ReplyText(*request, what);
}
