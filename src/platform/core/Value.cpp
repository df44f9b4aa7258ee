/*
 * Converts the variant argument of an operation to the type its receiver wants, trying each held
 * alternative in turn. Text goes through a strict number parser, and whatever has no conversion,
 * an empty variant included, comes back as nullopt or, for text, as an empty string.
 */
#include "platform/core/Value.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {
template <class T>
std::optional<T> parseNumber(const std::string& s) {
    T out{};
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // The whole string must be consumed: "12" parses, while "12px", " 12", "+12" and "" are
    // refused, as is a number out of range.
    if (ec != std::errc() || p != end) return std::nullopt;
    return out;
}
}  // namespace

std::optional<int> valueAsInt(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    // The fraction is cut toward zero, so 2.9 gives 2 and -2.9 gives -2; NaN and infinity have no
    // int.
    if (auto* f = std::get_if<float>(&v)) return std::isfinite(*f) ? std::optional<int>(static_cast<int>(*f)) : std::nullopt;
    if (auto* s = std::get_if<std::string>(&v)) return parseNumber<int>(*s);
    return std::nullopt;
}

std::optional<float> valueAsFloat(const Value& v) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0f : 0.0f;
    if (auto* s = std::get_if<std::string>(&v)) return parseNumber<float>(*s);
    return std::nullopt;
}

// Only four exact spellings count as text, and a float is not converted.
std::optional<bool> valueAsBool(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i != 0;
    if (auto* s = std::get_if<std::string>(&v)) {
        if (*s == "true" || *s == "1") return true;
        if (*s == "false" || *s == "0") return false;
    }
    return std::nullopt;
}

std::string valueAsText(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) {
        char buf[32];
        // Writes the shortest digits that read back as the same float, with no terminator, hence
        // the end pointer p.
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, *f);
        return ec == std::errc() ? std::string(buf, p) : std::string();
    }
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    return {};
}

}  // namespace engine
