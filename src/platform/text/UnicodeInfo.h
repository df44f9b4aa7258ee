#pragma once
// The few character properties that layout needs, from HarfBuzz's tables.
#include <cstdint>

namespace engine {

constexpr uint32_t scriptTag(char a, char b, char c, char d) {
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(c) << 8) |
           static_cast<uint32_t>(d);
}
constexpr uint32_t kScriptCommon = scriptTag('Z', 'y', 'y', 'y');
constexpr uint32_t kScriptInherited = scriptTag('Z', 'i', 'n', 'h');
constexpr uint32_t kScriptUnknown = scriptTag('Z', 'z', 'z', 'z');
constexpr uint32_t kScriptLatin = scriptTag('L', 'a', 't', 'n');

// ISO 15924 tag of the character's script ('Latn', 'Arab', 'Hani', ... or kScriptCommon).
uint32_t scriptOf(char32_t c);
// True for scripts a neighbour decides: common punctuation, digits, marks.
inline bool isNeutralScript(uint32_t s) { return s == kScriptCommon || s == kScriptInherited || s == kScriptUnknown; }
// Combining marks, joiners and variation selectors: they belong to the character before them.
bool isCombining(char32_t c);
bool isSpace(char32_t c);
// Scripts written without spaces between words, broken between any two characters.
bool breaksAnywhere(char32_t c);

}  // namespace engine

namespace engine {
// Closing and stopping marks, small kana and the like, which never start a
// line ("。", "、", "）", "ー", "!", ...), even after a space.
bool prohibitsBreakBefore(char32_t c);
// Opening brackets and quotes, which never end a line ("「", "（", "«", ...).
bool prohibitsBreakAfter(char32_t c);
}  // namespace engine
