/*
 * Parses one request at a time out of a connection's growing buffer. feed() waits for the blank
 * line that ends the head, has parseHead() and parseHeader() read it, then waits for the body's
 * bytes. A head that breaks a limit or the syntax ends in refuse(), whose status sticks until
 * next(). After Complete, next() must come before another feed(): inBody_ is still set, so the
 * following request's bytes would be taken for a second body.
 */
#include "HttpRequestParser.h"

#include <algorithm>
#include <cctype>

namespace scoreserver {

namespace {
// Sizes are compared first because std::equal reads as much of b as a holds. The casts keep bytes
// above 0x7F from reaching tolower as negative values.
bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Rejects controls, space, DEL and bytes from 0x80 up, so a header written "Host : x" is refused
// for the space before its colon.
bool isToken(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7F && c != ':' && c != '(' && c != ')' && c != ',' && c != '"';
    });
}

// Whether a comma-separated header value holds `token`.
bool hasToken(std::string_view value, std::string_view token) {
    while (!value.empty()) {
        size_t comma = value.find(',');
        if (equalsNoCase(trim(value.substr(0, comma)), token)) return true;
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
    return false;
}
}  // namespace

HttpRequestParser::State HttpRequestParser::refuse(int status, const char* reason) {
    refused_ = status;
    reason_ = reason;
    return State::Refused;
}

HttpRequestParser::State HttpRequestParser::feed(std::string& buffer) {
    if (refused_) return State::Refused;
    if (!inBody_) {
        // Blank lines between requests are allowed and skipped.
        if (!started_) {
            size_t skip = 0;
            while (skip < buffer.size() && (buffer[skip] == '\r' || buffer[skip] == '\n')) ++skip;
            buffer.erase(0, skip);
            started_ = !buffer.empty();
            if (!started_) return State::NeedMore;
        }
        size_t end = buffer.find("\r\n\r\n");
        size_t endBytes = 4;
        // A head may end in CRLF CRLF or in two bare line feeds; whichever comes first wins, and
        // endBytes is the length of the ending to drop.
        if (size_t lf = buffer.find("\n\n"); lf != std::string::npos && (end == std::string::npos || lf < end)) {
            end = lf;
            endBytes = 2;
        }
        if (end == std::string::npos)
            return buffer.size() > limits_.maxHeaderBytes ? refuse(431, "headers too large") : State::NeedMore;
        // The blank line can arrive in the same read as an oversized head, so the limit is checked
        // here as well as while waiting.
        if (end > limits_.maxHeaderBytes) return refuse(431, "headers too large");
        // The head is a view into buffer, so it must be parsed, and what is kept copied, before
        // the erase.
        State s = parseHead(std::string_view(buffer).substr(0, end));
        buffer.erase(0, end + endBytes);
        if (s == State::Refused) return s;
        inBody_ = true;
    }
    if (buffer.size() < bodyLength_) return State::NeedMore;
    request_.body.assign(buffer, 0, bodyLength_);
    buffer.erase(0, bodyLength_);
    return State::Complete;
}

// NeedMore from here means the head was accepted; feed() then goes on to the body.
HttpRequestParser::State HttpRequestParser::parseHead(std::string_view head) {
    size_t lineEnd = head.find('\n');
    std::string_view line = head.substr(0, lineEnd);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The first and the last space: "GET /a?b=1 HTTP/1.1" gives 3 and 10, hence the target
    // "/a?b=1" and the path "/a". A single space makes both equal and is refused.
    size_t sp1 = line.find(' '), sp2 = line.rfind(' ');
    if (sp1 == std::string_view::npos || sp2 == sp1) return refuse(400, "malformed request line");
    std::string_view method = line.substr(0, sp1), target = line.substr(sp1 + 1, sp2 - sp1 - 1),
                     version = line.substr(sp2 + 1);
    if (!isToken(method) || target.empty() || target.front() != '/' || target.find(' ') != std::string_view::npos)
        return refuse(400, "malformed request line");
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return refuse(400, "not HTTP/1.x");
    http10_ = version == "HTTP/1.0";
    request_.method.assign(method);
    request_.path.assign(target.substr(0, target.find('?')));
    request_.keepAlive = !http10_;
    while (lineEnd != std::string_view::npos) {
        head.remove_prefix(lineEnd + 1);
        lineEnd = head.find('\n');
        std::string_view header = head.substr(0, lineEnd);
        if (!header.empty() && header.back() == '\r') header.remove_suffix(1);
        if (++headerCount_ > limits_.maxHeaderCount) return refuse(431, "too many headers");
        if (!parseHeader(header)) return State::Refused;
    }
    return State::NeedMore;
}

bool HttpRequestParser::parseHeader(std::string_view line) {
    size_t colon = line.find(':');
    if (colon == std::string_view::npos || !isToken(line.substr(0, colon))) return refuse(400, "malformed header"), false;
    std::string_view name = line.substr(0, colon), value = trim(line.substr(colon + 1));
    if (equalsNoCase(name, "Content-Length")) {
        // Nine digits at most, so the value stays under a billion and stoul cannot overflow even
        // where unsigned long has 32 bits.
        if (value.empty() || value.size() > 9 || !std::all_of(value.begin(), value.end(), ::isdigit))
            return refuse(400, "bad Content-Length"), false;
        size_t n = std::stoul(std::string(value));
        // A repeated length passes if it says the same; sawLength_ is needed since 0 is a valid
        // length too.
        if (sawLength_ && n != bodyLength_) return refuse(400, "conflicting Content-Length"), false;
        if (n > limits_.maxBodyBytes) return refuse(413, "body too large"), false;
        sawLength_ = true;
        bodyLength_ = n;
    } else if (equalsNoCase(name, "Transfer-Encoding")) {
        return refuse(411, "a chunked body; send Content-Length"), false;
    } else if (equalsNoCase(name, "Connection")) {
        if (hasToken(value, "close")) request_.keepAlive = false;
        if (hasToken(value, "keep-alive")) request_.keepAlive = true;
    } else if (equalsNoCase(name, "Expect")) {
        if (!equalsNoCase(value, "100-continue")) return refuse(417, "unknown expectation"), false;
        expectContinue_ = !http10_;
    }
    return true;
}

// The client address and the limits stay, being the connection's; bytes already buffered for the
// next request are not touched.
void HttpRequestParser::next() {
    request_.method.clear();
    request_.path.clear();
    request_.body.clear();
    request_.keepAlive = true;
    bodyLength_ = headerCount_ = 0;
    started_ = inBody_ = sawLength_ = expectContinue_ = continueSent_ = http10_ = false;
    refused_ = 0;
    reason_ = "";
}

}  // namespace scoreserver
