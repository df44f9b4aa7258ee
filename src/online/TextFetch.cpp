/*
 * Adapts the HTTP client to the plain fetch function: each call starts a GET with the size limit
 * and turns the reply into an optional text.
 */
#include "online/TextFetch.h"

#include "online/RequestLoop.h"
#include "platform/net/HttpClient.h"

TextFetch HttpTextFetch(engine::HttpClient& client, size_t maxBytes, std::string what) {
    return [&client, maxBytes, what = std::move(what)](const std::string& url, TextFetchDone done) {
        engine::HttpRequestOptions options;
        options.maxResponseBytes = maxBytes;
        client.get(url, options)->onDone([done = std::move(done), what](const engine::HttpRequest& request) {
            std::string text = ReplyText(request, what);
            // An empty text is reported as nothing, so callers need not test for an empty string.
            done(text.empty() ? std::nullopt : std::optional<std::string>(std::move(text)));
        });
    };
}
