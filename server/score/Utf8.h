#pragma once
// Strict UTF-8 as PostgreSQL and every client read it: no overlong forms, no
// surrogates (ED A0..BF), nothing above U+10FFFF. Text that passes here is
// stored and served by both engines alike.
#include <cstddef>
#include <string>
#include <string_view>

namespace scoreserver {

// Length of the well-formed sequence starting at s[i], 0 when it is broken.
size_t utf8SequenceLength(std::string_view s, size_t i);
bool validUtf8(std::string_view s);
// `s` without its broken sequences.
std::string withoutBrokenUtf8(std::string_view s);

}  // namespace scoreserver
