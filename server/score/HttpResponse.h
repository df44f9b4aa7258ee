#pragma once
// A reply of the front door and its bytes on the wire.
#include <string>

namespace scoreserver {

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

// The status line's reason phrase.
const char* statusReason(int status);
// Appends the reply's bytes to `out` (whose room is reused from reply to reply).
void appendResponse(std::string& out, const HttpResponse& r, bool keepAlive);

}  // namespace scoreserver
