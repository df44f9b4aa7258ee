/*
 * Puts a reply into HTTP/1.1 wire form, status line and headers first and the body after them.
 */
#include "HttpResponse.h"

#include <fmt/format.h>

#include <iterator>

namespace scoreserver {

const char* statusReason(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 417: return "Expectation Failed";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Unknown";
    }
}

// Earlier contents of out stay, so replies can be queued one behind another. Content-Length counts
// bytes, not characters, and tells the client where the body ends on a kept connection: a body
// "ok" gives 2.
void appendResponse(std::string& out, const HttpResponse& r, bool keepAlive) {
    fmt::format_to(std::back_inserter(out), "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n",
                   r.status, statusReason(r.status), r.contentType, r.body.size(), keepAlive ? "keep-alive" : "close");
    out += r.body;
}

}  // namespace scoreserver
