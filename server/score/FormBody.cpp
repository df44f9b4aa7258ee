/*
 * Splits a form body at each "&" and each pair at its first "=", then decodes name and value
 * apart, so an escaped "&" or "=" stays data. One failed step gives up the whole body; otherwise
 * the decoded pairs sit in a map that find() reads.
 */
#include "FormBody.h"

namespace scoreserver {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> decode(std::string_view s, size_t maxBytes) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both hex digits must be there: "%41" passes, "%4" at the end is refused.
            if (i + 2 >= s.size()) return std::nullopt;
            int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // "%2B" gives 2 * 16 + 11 = 43, a plus sign.
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
        if (out.size() > maxBytes) return std::nullopt;
    }
    return out;
}
}  // namespace

std::optional<FormBody> FormBody::parse(std::string_view body, size_t maxFieldBytes) {
    FormBody form;
    size_t start = 0;
    while (start < body.size()) {
        size_t amp = body.find('&', start);
        std::string_view pair = body.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        start = amp == std::string_view::npos ? body.size() : amp + 1;
        if (pair.empty()) continue;
        size_t eq = pair.find('=');
        // Without "=", the whole pair is the name and the value is empty.
        auto name = decode(pair.substr(0, eq), maxFieldBytes);
        auto value = decode(eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1), maxFieldBytes);
        if (!name || !value) return std::nullopt;
        // Names are compared once decoded, so "a=1&%61=2" counts as a duplicate.
        if (!form.fields_.emplace(std::move(*name), std::move(*value)).second) return std::nullopt;
    }
    return form;
}

// The view points into this form's map, so it must not outlive the form.
std::optional<std::string_view> FormBody::find(std::string_view name) const {
    auto it = fields_.find(name);
    if (it == fields_.end()) return std::nullopt;
    return std::string_view(it->second);
}

}  // namespace scoreserver
