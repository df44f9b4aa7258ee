#pragma once
// UTF-8 decoding and encoding. Invalid bytes decode as U+FFFD, one per byte,
// so that broken text still shows where it broke.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at `pos` and advances `pos` past it.
char32_t decodeUtf8(std::string_view s, size_t& pos);
// Appends the decoded code points (keeps the capacity of `out`).
void decodeUtf8(std::string_view s, std::vector<char32_t>& out);
void appendUtf8(char32_t c, std::string& out);
size_t countCodePoints(std::string_view s);
// True when `s` is well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view s);
// Byte offset of code point number `index` (s.size() when past the end).
size_t byteOffsetOf(std::string_view s, size_t index);

}  // namespace engine
