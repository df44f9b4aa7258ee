/*
 * Encodes each name and value byte by byte and joins them with "=" and "&", so a=1 and b="x y&"
 * give a=1&b=x+y%26.
 */
#include "platform/net/FormEncoding.h"

namespace engine {

namespace {
bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
           c == '.' || c == '_';
}
}  // namespace

std::string encodeFormComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // A byte grows to at most three characters, so the appends below never reallocate.
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (keptAsIs(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string encodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Even a field with an empty name and value adds "=", so an empty string here means the
        // first field.
        if (!out.empty()) out += '&';
        out += encodeFormComponent(name);
        out += '=';
        out += encodeFormComponent(value);
    }
    return out;
}

}  // namespace engine
