#pragma once
// Right-to-left ordering (the Unicode bidirectional algorithm, by FriBidi):
// embedding levels for a paragraph, and the visual order of a line's runs.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/text/TextLayout.h"

namespace engine {

class Bidi {
public:
    // Levels of each code point of one paragraph; the paragraph's direction
    // comes from its first strong letter (left to right when it has none).
    void resolveLevels(std::span<const char32_t> paragraph, std::vector<uint8_t>& levels);

private:
    std::vector<uint32_t> types_;
    std::vector<uint32_t> brackets_;
    std::vector<signed char> levels_;
};

// Reorders one line's runs (logical order in, visual order out) by their levels.
void reorderRunsVisually(std::span<LayoutRun> runs);

}  // namespace engine
