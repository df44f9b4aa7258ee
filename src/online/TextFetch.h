#pragma once
// How game code downloads a text without knowing the HTTP client: the client
// runs the GET and calls `done` once, on the main thread, with the body of a
// successful (2xx) answer or with nothing after any failure.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class HttpClient;
}

using TextFetchDone = std::function<void(std::optional<std::string> body)>;
using TextFetch = std::function<void(const std::string& url, TextFetchDone done)>;

// GETs through `client` (which must outlive the fetch), refusing bodies over
// `maxBytes`; failures are logged under `what` without the query.
TextFetch HttpTextFetch(engine::HttpClient& client, size_t maxBytes, std::string what);
