/*
 * Turns the text of a colour into a Color, either by a linear search in a fixed name table or by
 * decoding hex digits. The two lookups are independent, and both answer nullopt for input they
 * cannot read.
 */
#include "platform/text/ColorNames.h"

#include <array>
#include <cctype>

namespace engine {
namespace {
struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};
constexpr std::array<NamedColor, 23> kColors{{
    {"aqua", 0x00FFFF},  {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},  {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},  {"gray", 0x808080},    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xFFA500}, {"purple", 0x800080}, {"red", 0xFF0000},     {"silver", 0xC0C0C0},
    {"teal", 0x008080},  {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
}};

// Folds only a, so b has to be lower case already, as the table's names are.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

std::optional<Color> namedColor(std::string_view name) {
    // The entry packs 0xRRGGBB: orange, 0xFFA500, splits into 255, 165 and 0.
    for (const NamedColor& c : kColors)
        if (equalsIgnoreCase(name, c.name))
            return Color::rgb8(static_cast<int>(c.rgb >> 16), static_cast<int>((c.rgb >> 8) & 0xFF),
                               static_cast<int>(c.rgb & 0xFF));
    return std::nullopt;
}

std::optional<Color> hexColor(std::string_view value) {
    if ((value.size() != 7 && value.size() != 9) || value[0] != '#') return std::nullopt;
    // Alpha starts at 255 and keeps it for the seven-character form.
    int bytes[4] = {0, 0, 0, 255};
    // Each step reads two digits after the '#', so i / 2 is the channel: "#FF8000" gives 255, 128,
    // 0 and the preset 255.
    for (size_t i = 0; i + 1 < value.size(); i += 2) {
        int hi = hexDigit(value[i + 1]), lo = hexDigit(value[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = hi * 16 + lo;
    }
    return Color::rgb8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace engine
