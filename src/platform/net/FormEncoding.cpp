/*
 * Percent-encodes text byte by byte under one of two rule sets and joins encoded name and value
 * pairs into a form body.
 */
#include "platform/net/FormEncoding.h"

namespace engine {

namespace {
enum class Flavour { Form, Uri };

bool keptAsIs(unsigned char c, Flavour f) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || (f == Flavour::Form ? c == '*' : c == '~');
}

std::string encode(std::string_view text, Flavour flavour) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Room for the worst case, where each byte becomes three characters.
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (keptAsIs(c, flavour)) {
            out += static_cast<char>(c);
        } else if (c == ' ' && flavour == Flavour::Form) {
            out += '+';
        } else {
            out += '%';
            // Byte 0xC3 has the halves 12 and 3 and gives %C3.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}
}  // namespace

std::string encodeFormComponent(std::string_view text) { return encode(text, Flavour::Form); }
std::string encodeUriComponent(std::string_view text) { return encode(text, Flavour::Uri); }

std::string encodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // After the first field out holds at least "=", so fields that are empty are separated
        // too.
        if (!out.empty()) out += '&';
        out += encodeFormComponent(name);
        out += '=';
        out += encodeFormComponent(value);
    }
    return out;
}

}  // namespace engine
