/*
 * Converts values to their stored text and back. Thousandths, Count and Score share one rounding
 * helper, so whatever they write fits the range that Number parses.
 */
#include "core/SavedText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace SavedText {
namespace {
// Rounds halves to even and keeps the result inside the 32-bit range that
// Number reads back.
long long roundedWithin32Bits(double v) {
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    if (!(v == v)) return 0;  // NaN
    return static_cast<long long>(std::nearbyint(std::clamp(v, -kMax, kMax)));
}
}  // namespace

std::string JoinList(const std::vector<std::string>& items, char separator) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out.push_back(separator);
        out += items[i];
    }
    return out;
}

// Empty parts are kept, so n separators give n + 1 parts: "a;;b" gives three, and an empty text
// gives one empty string, not an empty list.
std::vector<std::string> SplitList(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

std::string Thousandths(float value) { return std::to_string(roundedWithin32Bits(static_cast<double>(value) * 1000.0)); }

std::optional<int> Number(const std::string& text) {
    const char* last = text.data() + text.size();
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), last, value);
    // The whole text must be consumed: "12a" stops early and is rejected, as are an empty text, a
    // leading space and a "+".
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
}

std::string Count(int value) {
    // A float holds whole numbers exactly only up to 16777216, so 16777217 is stored as 16777216.
    float asStored = static_cast<float>(std::max(0, value));
    return std::to_string(roundedWithin32Bits(asStored));
}

std::string Score(float value) { return std::to_string(std::max(0LL, roundedWithin32Bits(value))); }

}  // namespace SavedText
