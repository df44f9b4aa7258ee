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
    // The rows its letters' ink takes, from the line's top: fonts for scripts
    // with tall marks reserve far more room above and below than most words use.
    int inkTop = 0, inkBottom = 0;
};

struct TextLayout {
    std::vector<char32_t> chars;  // the text without markup
    std::vector<LayoutRun> runs;
    std::vector<LayoutLine> lines;
    int width = 0, height = 0;
    int inkTop = 0, inkBottom = 0;  // rows of all the lines' ink, from the top
    int pixelSize = 0;  // the size it is laid out at: below the one asked when shrunk to fit
    // False when it sticks out of its box or a word had to be cut between
    // characters, even at the smallest size it may take.
    bool fits = true;

    void clearLines() {
        runs.clear();
        lines.clear();
        width = height = inkTop = inkBottom = 0;
        pixelSize = 0;
        fits = true;
    }
    void clear() {
        chars.clear();
        clearLines();
    }
};

}  // namespace engine
