#pragma once
// How every score-server request is waited for: poll every requestTime for at
// most maxTime, then wait on without limit. A request is never abandoned here;
// only the HTTP client's own transport limits can end it.
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/FormEncoding.h"
#include "platform/net/HttpClient.h"
#include "platform/time/Routine.h"

struct RequestTiming {
    float requestTime = 0.1f;
    float maxTime = 10.0f;
};

// Polls on the unscaled clock: a paused run must not hold up the lists.
engine::Routine RequestLoop(std::shared_ptr<const engine::HttpRequest> request, RequestTiming timing);

// The reply as text: the body of a successful answer, "" after a transport
// failure or an error status. Failures are logged under `what`, never shown.
std::string ReplyText(const engine::HttpRequest& request, std::string_view what);

// Posts `fields` to `url`, runs the request loop and leaves the reply text in `reply`.
engine::Routine RequestText(engine::HttpClient& client, std::string url, engine::FormFields fields, RequestTiming timing,
                            std::string& reply, std::string what);
