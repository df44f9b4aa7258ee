/*
 * Checks UTF-8 one sequence at a time. utf8SequenceLength judges the bytes at one position, and
 * the other two functions walk a text with it, one stopping at the first broken sequence, the
 * other leaving it out.
 */
#include "Utf8.h"

namespace scoreserver {

size_t utf8SequenceLength(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = byte(0);
    if (c < 0x80) return 1;
    size_t n = 0;
    // The second byte's range carries the rules against overlong forms, surrogates and code points
    // above U+10FFFF; later bytes are plain continuation bytes.
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 are missing because they could only begin overlong forms.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length is tested first, so byte(1) is not read past the end.
    if (i + n > s.size() || byte(1) < low || byte(1) > high) return 0;
    for (size_t k = 2; k < n; ++k)
        if ((byte(k) & 0xC0) != 0x80) return 0;
    return n;
}

bool validUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        size_t n = utf8SequenceLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string withoutBrokenUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t n = utf8SequenceLength(s, i);
        if (n == 0) {
            // Skips a single byte, so a good character right behind a broken start is kept: E2 41
            // becomes 41.
            ++i;
            continue;
        }
        out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace scoreserver
