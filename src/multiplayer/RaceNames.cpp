/*
 * Vets a name before it is shown, refusing a bad one whole rather than trimming or repairing it.
 */
#include "multiplayer/RaceNames.h"

#include "multiplayer/RaceProtocol.h"
#include "platform/text/Utf8.h"

std::optional<std::string> ShownName(std::string_view text) {
    if (text.empty() || text.size() > race::kMaxNameBytes || !engine::isValidUtf8(text)) return std::nullopt;
    for (char c : text) {
        // As a signed char, UTF-8 bytes from 0x80 up could be negative and fall under the 0x20
        // test.
        auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7f) return std::nullopt;
    }
    return std::string(text);
}
