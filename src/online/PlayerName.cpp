/*
 * Decodes a name one code point at a time, drops what cannot be shown and counts the rest against
 * the limit.
 */
#include "online/PlayerName.h"

#include "online/OnlineTuning.h"
#include "platform/text/Utf8.h"

std::string PlayerNameShown(std::string_view name, size_t maxChars) {
    std::string out;
    size_t pos = 0, kept = 0;
    while (pos < name.size()) {
        char32_t c = engine::decodeUtf8(name, pos);
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == engine::kReplacementChar) continue;
        // Tested only when another showable character follows: with a limit of 3, "Ann" stays
        // whole and "Anna" becomes "Ann" with the ellipsis.
        if (kept == maxChars) {
            out += "\u2026";
            break;
        }
        engine::appendUtf8(c, out);
        ++kept;
    }
    return out;
}

std::string PlayerNameShown(std::string_view name) {
    return PlayerNameShown(name, static_cast<size_t>(LoadedOnlineTuning().playerNameMaxChars));
}
