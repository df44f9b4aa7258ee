/*
 * Finds the direction level of each code point through FriBidi, and puts the runs of a line into
 * the order they are drawn. resolveLevels works on a whole paragraph and reuses its member buffers
 * between calls. reorderRunsVisually needs only the level in each run, so it is called once a
 * line's runs are known.
 */
#include "platform/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>

namespace engine {

void Bidi::resolveLevels(std::span<const char32_t> paragraph, std::vector<uint8_t>& levels) {
    levels.clear();
    if (paragraph.empty()) return;
    auto n = static_cast<FriBidiStrIndex>(paragraph.size());
    static_assert(sizeof(FriBidiChar) == sizeof(char32_t) && sizeof(FriBidiLevel) == sizeof(int8_t));
    const auto* chars = reinterpret_cast<const FriBidiChar*>(paragraph.data());
    types_.resize(paragraph.size());
    brackets_.resize(paragraph.size());
    levels_.resize(paragraph.size());
    fribidi_get_bidi_types(chars, n, types_.data());
    fribidi_get_bracket_types(chars, n, types_.data(), brackets_.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    FriBidiLevel ok = fribidi_get_par_embedding_levels_ex(types_.data(), brackets_.data(), n, &direction, levels_.data());
    levels.resize(paragraph.size());
    // FriBidi returns 0 on failure; the paragraph then gets level 0 throughout, which is plain
    // left to right.
    for (size_t i = 0; i < paragraph.size(); ++i) levels[i] = ok ? static_cast<uint8_t>(levels_[i]) : 0;
}

void reorderRunsVisually(std::span<LayoutRun> runs) {
    if (runs.empty()) return;
    // Without an odd level lowestOdd stays 255 and the loop below does not run.
    uint8_t highest = 0, lowestOdd = 255;
    for (const LayoutRun& r : runs) {
        highest = std::max(highest, r.level);
        if (r.level & 1) lowestOdd = std::min(lowestOdd, r.level);
    }
    // From the highest level down to the lowest odd one, reverse every stretch
    // of runs at that level or above.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        // Runs A B C D with levels 0 1 2 2: the pass for level 2 gives A B D C, the pass for level
        // 1 reverses the last three into A C D B.
        size_t i = 0;
        while (i < runs.size()) {
            if (runs[i].level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < runs.size() && runs[j].level >= level) ++j;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
}

}  // namespace engine
