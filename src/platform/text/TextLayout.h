#pragma once
// Where each piece of a text goes: lines top to bottom, and in each line its
// runs in visual order (left to right). A run is text of one font, script,
// direction and colour, drawn in one piece so that the shaper can join and
// order its letters.
#include <cstdint>
#include <vector>

#include "platform/math/Vec.h"

namespace engine {

struct LayoutRun {
    uint32_t begin = 0, end = 0;  // code points of TextLayout::chars, logical order
    int face = -1;                // FontLibrary face id
    uint32_t script = 0;          // ISO 15924 tag as four bytes, e.g. 'Arab'
    uint8_t level = 0;            // bidi embedding level: odd is right to left
    Color color;
    int x = 0, width = 0;         // pixels from the line's left edge
    bool rightToLeft() const { return (level & 1) != 0; }
};

struct LayoutLine {
    uint32_t firstRun = 0, runCount = 0;
    uint32_t begin = 0, end = 0;  // code points shown on this line (trailing spaces left out)
    int x = 0, y = 0;             // left edge after alignment, top edge; pixels
    int width = 0, height = 0, ascent = 0;
};

struct TextLayout {
    std::vector<char32_t> chars;  // the text without markup
    std::vector<LayoutRun> runs;
    std::vector<LayoutLine> lines;
    int width = 0, height = 0;

    void clear() {
        chars.clear();
        runs.clear();
        lines.clear();
        width = height = 0;
    }
};

}  // namespace engine
