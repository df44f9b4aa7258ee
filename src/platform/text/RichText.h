#pragma once
// Splits text with <color=NAME>, <color=#RRGGBB> and </color> tags into the
// plain text and its coloured spans. Tags nest. Anything else that looks like
// a tag is shown as written. With markup off every character is shown as
// written, which is what untrusted text such as player names needs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"

namespace engine {

struct ColorSpan {
    uint32_t begin = 0, end = 0;  // byte range of RichText::plain
    Color color;
};

struct RichText {
    enum Problem : unsigned {
        kUnknownColor = 1,  // the tag is dropped and its text keeps the enclosing colour
        kUnclosedTag = 2,   // the colour runs to the end of the text
        kStrayClose = 4,    // a </color> with nothing open is dropped
    };
    std::string plain;
    std::vector<ColorSpan> spans;  // cover `plain` in order, neighbours differ in colour
    unsigned problems = 0;
};

// Fills `out`, reusing its buffers. `base` colours the untagged text.
void parseRichText(std::string_view source, Color base, bool markup, RichText& out);

}  // namespace engine
