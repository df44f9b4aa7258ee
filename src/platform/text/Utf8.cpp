/*
 * Converts between UTF-8 bytes and code points. The counting, checking and offset functions all
 * step through the single-character decoder, so they agree with the decoded vector on what one
 * character is, broken bytes included.
 */
#include "platform/text/Utf8.h"

namespace engine {
namespace {
bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
}  // namespace

// Requires pos < s.size(). Each call advances by at least one byte, which is what ends the loops
// built on it.
char32_t decodeUtf8(std::string_view s, size_t& pos) {
    auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra = b0 >= 0xF0 && b0 <= 0xF4 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : -1;
    // pos + extra is the index of the last byte needed, so a sequence cut off by the end of the
    // text fails here before any read.
    if (extra < 0 || pos + static_cast<size_t>(extra) >= s.size()) {
        ++pos;
        return kReplacementChar;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. E2 82 AC
    // gives 2, then 0x82, then 0x20AC.
    char32_t c = b0 & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        auto b = static_cast<unsigned char>(s[pos + static_cast<size_t>(i)]);
        if (!isContinuation(b)) {
            // Skipping only the lead byte keeps what follows readable: E2 41 42 gives U+FFFD, "A",
            // "B".
            ++pos;
            return kReplacementChar;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++pos;
        return kReplacementChar;
    }
    pos += static_cast<size_t>(extra) + 1;
    return c;
}

void decodeUtf8(std::string_view s, std::vector<char32_t>& out) {
    for (size_t pos = 0; pos < s.size();) out.push_back(decodeUtf8(s, pos));
}

void appendUtf8(char32_t c, std::string& out) {
    // Values UTF-8 cannot carry are written as U+FFFD, so a broken byte that is decoded and
    // encoded again grows to three bytes.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementChar;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

size_t countCodePoints(std::string_view s) {
    size_t n = 0;
    for (size_t pos = 0; pos < s.size(); ++n) decodeUtf8(s, pos);
    return n;
}

bool isValidUtf8(std::string_view s) {
    for (size_t pos = 0; pos < s.size();) {
        size_t at = pos;
        // A broken sequence costs one byte; a U+FFFD written in the text costs three.
        if (decodeUtf8(s, pos) == kReplacementChar && pos - at == 1) return false;
    }
    return true;
}

size_t byteOffsetOf(std::string_view s, size_t index) {
    size_t pos = 0;
    for (size_t i = 0; i < index && pos < s.size(); ++i) decodeUtf8(s, pos);
    return pos;
}

}  // namespace engine
