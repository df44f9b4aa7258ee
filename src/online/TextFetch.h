#pragma once
// How game code downloads a text without knowing the HTTP client: the client
// runs the GET and calls `done` once, on the main thread, with the body of a
// successful (2xx) answer or with nothing after any failure.
#include <functional>
#include <optional>
#include <string>

using TextFetchDone = std::function<void(std::optional<std::string> body)>;
using TextFetch = std::function<void(const std::string& url, TextFetchDone done)>;
