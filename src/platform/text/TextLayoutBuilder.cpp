#include "platform/text/TextLayoutBuilder.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/text/FontLibrary.h"
#include "platform/text/ShapedRunCache.h"
#include "platform/text/UnicodeInfo.h"
#include "platform/text/Utf8.h"

namespace engine {
namespace {
bool isAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }
}  // namespace

void TextLayoutBuilder::build(const RichText& text, const LayoutOptions& options, TextLayout& out) {
    out.clear();
    options_ = options;
    if (!options_.faces || options_.faces->empty()) return;
    decode(text, out);
    if (out.chars.empty()) return;
    assignScripts(out);
    resolveLevels(out);
    const int largest = options.pixelSize;
    const int smallest = options.minPixelSize > 0 ? std::min(options.minPixelSize, largest) : largest;
    if (layAt(largest, out) || smallest == largest) return;
    // Every size tried opens the fonts at it: first the size the overflow
    // points to and its neighbour, and a bisection only of what is left (a
    // smaller size almost always fits where a larger one does).
    int fitting = 0, failing = largest;
    auto tryAt = [&](int size) {
        bool fits = layAt(size, out);
        (fits ? fitting : failing) = size;
    };
    const int guess = std::clamp(estimatedFit(out), smallest, largest - 1);
    tryAt(guess);
    if (fitting == guess && guess + 1 < failing) tryAt(guess + 1);
    else if (failing == guess && guess > smallest) tryAt(guess - 1);
    for (int low = std::max(fitting + 1, smallest), high = failing - 1; low <= high;) {
        int middle = low + (high - low) / 2;
        tryAt(middle);
        if (fitting == middle) low = middle + 1;
        else high = middle - 1;
    }
    const int chosen = fitting > 0 ? fitting : smallest;
    if (out.pixelSize != chosen) layAt(chosen, out);
}

// The size a layout that overflowed at options_.pixelSize should fit at:
// widths scale with the size; so does the height of a text that keeps its
// lines, while a wrapping one also needs fewer lines when smaller.
int TextLayoutBuilder::estimatedFit(const TextLayout& out) const {
    const Vec2 box = options_.box;
    float scale = 1;
    const int widest = options_.maxWidth > 0 ? widestPiece_ : out.width;
    if (box.x > 0 && static_cast<float>(widest) > box.x) scale = box.x / static_cast<float>(widest);
    const int ink = out.inkBottom - out.inkTop;
    if (box.y > 0 && static_cast<float>(ink) > box.y) {
        float tall = box.y / static_cast<float>(ink);
        scale = std::min(scale, options_.maxWidth > 0 ? std::sqrt(tall) : tall);
    }
    return static_cast<int>(static_cast<float>(options_.pixelSize) * scale);
}

// One attempt at one size; true when the result fits the box.
bool TextLayoutBuilder::layAt(int pixelSize, TextLayout& out) {
    out.clearLines();
    out.pixelSize = options_.pixelSize = pixelSize;
    widestPiece_ = 0;
    assignFaces(out);
    itemise(out);
    uint32_t n = static_cast<uint32_t>(out.chars.size());
    for (uint32_t begin = 0; begin <= n;) {
        uint32_t end = begin;
        while (end < n && out.chars[end] != '\n') ++end;
        breakParagraph(out, begin, end);
        begin = end + 1;
    }
    align(out);
    const Vec2 box = options_.box;
    // The height that counts is the ink's: the bitmap may reach past the box
    // where it is empty (the renderer keeps the letters inside).
    if ((box.x > 0 && static_cast<float>(out.width) > box.x + 0.5f) ||
        (box.y > 0 && static_cast<float>(out.inkBottom - out.inkTop) > box.y + 0.5f))
        out.fits = false;
    return out.fits;
}

void TextLayoutBuilder::decode(const RichText& text, TextLayout& out) {
    colors_.clear();
    std::string_view plain = text.plain;
    for (const ColorSpan& span : text.spans) {
        size_t before = out.chars.size();
        decodeUtf8(plain.substr(span.begin, span.end - span.begin), out.chars);
        // One colour per decoded character, not per byte, keeps colors_ in step with chars.
        colors_.insert(colors_.end(), out.chars.size() - before, span.color);
    }
}

// Marks and neutral characters stay in the font of the character before them
// when it can draw them, so that punctuation does not split a run and accents
// sit on their letters.
void TextLayoutBuilder::assignFaces(const TextLayout& out) {
    const std::vector<int>& list = *options_.faces;
    int size = options_.pixelSize;
    int firstUsable = fonts_.firstUsableFace(list, size);
    faces_.assign(out.chars.size(), firstUsable);
    for (size_t i = 0; i < out.chars.size(); ++i) {
        char32_t c = out.chars[i];
        int prev = i > 0 ? faces_[i - 1] : -1;
        if (c == '\n') {
            // A newline is never drawn, but its face sets the height of a blank line, so it
            // continues the font before it.
            faces_[i] = prev >= 0 ? prev : firstUsable;
            continue;
        }
        bool follows = isCombining(c) || isNeutralScript(scriptOf(c));
        if (prev >= 0 && follows && fonts_.provides(prev, size, c)) {
            faces_[i] = prev;
            continue;
        }
        int face = fonts_.faceFor(list, size, c);
        // When no listed face has the character, it stays with its neighbour's face, which avoids
        // splitting the run.
        faces_[i] = face >= 0 ? face : (prev >= 0 ? prev : firstUsable);
    }
}

// Neutral characters take the script of the letter before them in their
// paragraph (or after them, at its start).
void TextLayoutBuilder::assignScripts(const TextLayout& out) {
    size_t n = out.chars.size();
    scripts_.resize(n);
    for (size_t i = 0; i < n; ++i) scripts_[i] = scriptOf(out.chars[i]);
    // Here kScriptUnknown means that no letter has been seen yet in this paragraph. In "(ab) 1"
    // this pass leaves "(" neutral and gives ")", the space and "1" the script of the letters.
    uint32_t carried = kScriptUnknown;
    for (size_t i = 0; i < n; ++i) {
        if (out.chars[i] == '\n') carried = kScriptUnknown;
        if (!isNeutralScript(scripts_[i])) carried = scripts_[i];
        else if (carried != kScriptUnknown) scripts_[i] = carried;
    }
    // The backward pass settles what is left: an opening "(" takes the script of the letter after
    // it, and a paragraph without letters becomes kScriptCommon throughout.
    carried = kScriptCommon;
    for (size_t i = n; i-- > 0;) {
        if (out.chars[i] == '\n') carried = kScriptCommon;
        if (!isNeutralScript(scripts_[i])) carried = scripts_[i];
        else scripts_[i] = carried;
    }
}

void TextLayoutBuilder::resolveLevels(const TextLayout& out) {
    size_t n = out.chars.size();
    levels_.assign(n, 0);
    for (size_t begin = 0; begin < n;) {
        size_t end = begin;
        while (end < n && out.chars[end] != '\n') ++end;
        bidi_.resolveLevels(std::span<const char32_t>(out.chars.data() + begin, end - begin), paragraphLevels_);
        std::copy(paragraphLevels_.begin(), paragraphLevels_.end(), levels_.begin() + static_cast<std::ptrdiff_t>(begin));
        begin = end + 1;
    }
}

void TextLayoutBuilder::itemise(const TextLayout& out) {
    size_t n = out.chars.size();
    logicalRuns_.clear();
    for (uint32_t i = 0; i < n; ++i) {
        if (out.chars[i] == '\n') continue;
        // Digits neither join nor kern (the fonts' figures are tabular), so
        // each one is a run of its own: a counter that changes every frame
        // then only recombines digits already shaped.
        bool digit = isAsciiDigit(out.chars[i]);
        if (!logicalRuns_.empty() && !digit && !isAsciiDigit(out.chars[i - 1])) {
            LayoutRun& last = logicalRuns_.back();
            if (last.end == i && last.face == faces_[i] && last.script == scripts_[i] && last.level == levels_[i] &&
                last.color == colors_[i]) {
                last.end = i + 1;
                continue;
            }
        }
        LayoutRun run;
        run.begin = i;
        run.end = i + 1;
        run.face = faces_[i];
        run.script = scripts_[i];
        run.level = levels_[i];
        run.color = colors_[i];
        logicalRuns_.push_back(run);
    }
}

namespace {
// Between words, and between the characters of scripts written without
// spaces; never before a closing mark nor after an opening one, even where
// spaces stand between (French puts one before "!" and "?").
bool canBreakBefore(const std::vector<char32_t>& chars, uint32_t k) {
    char32_t c = chars[k];
    if (isCombining(c) || isSpace(c) || prohibitsBreakBefore(c)) return false;
    uint32_t p = k;
    while (p > 0 && isSpace(chars[p - 1])) --p;
    if (p == 0) return true;
    char32_t before = chars[p - 1];
    if (prohibitsBreakAfter(before)) return false;
    return p < k || breaksAnywhere(before) || breaksAnywhere(c);
}
}  // namespace

// Greedy: as many words as fit; a word wider than the line gets a line of its own.
void TextLayoutBuilder::breakParagraph(TextLayout& out, uint32_t begin, uint32_t end) {
    if (options_.maxWidth <= 0) {
        emitLine(out, begin, end);
        return;
    }
    auto limit = static_cast<int>(options_.maxWidth);
    uint32_t lineStart = begin;
    int lineWidth = 0;
    for (uint32_t i = begin; i < end;) {
        uint32_t j = i + 1;
        while (j < end && !canBreakBefore(out.chars, j)) ++j;
        uint32_t coreEnd = j;
        while (coreEnd > i && isSpace(out.chars[coreEnd - 1])) --coreEnd;
        int core = pieceWidth(out, i, coreEnd);
        widestPiece_ = std::max(widestPiece_, core);
        if (core > limit && coreEnd - i > 1) {
            // A word wider than the whole line (a long name, a web address) is
            // cut between characters rather than left sticking out; a text
            // that may shrink is tried smaller first.
            out.fits = false;
            uint32_t fit = fittingEnd(out, i, coreEnd, limit);
            if (i > lineStart) emitLine(out, lineStart, i);
            emitLine(out, i, fit);
            lineStart = i = fit;
            lineWidth = 0;
            continue;
        }
        if (i > lineStart && lineWidth + core > limit) {
            emitLine(out, lineStart, i);
            lineStart = i;
            lineWidth = 0;
        }
        lineWidth += core + pieceWidth(out, coreEnd, j);
        i = j;
    }
    emitLine(out, lineStart, end);
}

// The end of the longest start of [begin, end) that fits `limit`, at least one
// character (with its marks).
uint32_t TextLayoutBuilder::fittingEnd(const TextLayout& out, uint32_t begin, uint32_t end, int limit) {
    // The first character is accepted without measuring, even if it is too wide, so that the
    // caller always moves forward.
    uint32_t fit = begin + 1;
    while (fit < end && isCombining(out.chars[fit])) ++fit;
    for (uint32_t k = fit + 1; k <= end; ++k) {
        if (k < end && isCombining(out.chars[k])) continue;
        // Each candidate is measured whole from `begin`, because joining and kerning make a shaped
        // width differ from the sum of its letters.
        if (pieceWidth(out, begin, k) > limit) break;
        fit = k;
    }
    return fit;
}

// Finds the first run ending after `begin`, then clips and measures runs up to `end`. With runs
// [0,3), [3,4) and [4,9), the range [2,5) is measured as [2,3), [3,4) and [4,5).
int TextLayoutBuilder::pieceWidth(const TextLayout& out, uint32_t begin, uint32_t end) {
    if (begin >= end) return 0;
    auto first = std::upper_bound(logicalRuns_.begin(), logicalRuns_.end(), begin,
                                  [](uint32_t pos, const LayoutRun& r) { return pos < r.end; });
    int width = 0;
    for (auto it = first; it != logicalRuns_.end() && it->begin < end; ++it) {
        LayoutRun piece = *it;
        piece.begin = std::max(piece.begin, begin);
        piece.end = std::min(piece.end, end);
        width += runAdvance(out, piece);
    }
    return width;
}

void TextLayoutBuilder::emitLine(TextLayout& out, uint32_t begin, uint32_t end) {
    LayoutLine line;
    line.begin = begin;
    while (end > begin && isSpace(out.chars[end - 1])) --end;
    line.end = end;
    line.firstRun = static_cast<uint32_t>(out.runs.size());
    for (const LayoutRun& r : logicalRuns_) {
        if (r.end <= begin || r.begin >= end) continue;
        LayoutRun piece = r;
        piece.begin = std::max(r.begin, begin);
        piece.end = std::min(r.end, end);
        out.runs.push_back(piece);
    }
    line.runCount = static_cast<uint32_t>(out.runs.size()) - line.firstRun;
    std::span<LayoutRun> runs(out.runs.data() + line.firstRun, line.runCount);
    reorderRunsVisually(runs);
    int metricsFace = begin < faces_.size() ? faces_[begin] : faces_.back();
    for (LayoutRun& r : runs) {
        r.x = line.width;
        r.width = runAdvance(out, r);
        line.width += r.width;
    }
    for (size_t i = 0; i <= runs.size(); ++i) {
        TtfFont* f = fonts_.font(i < runs.size() ? runs[i].face : metricsFace, options_.pixelSize);
        if (!f) continue;
        line.ascent = std::max(line.ascent, TTF_FontAscent(f));
        line.height = std::max(line.height, TTF_FontLineSkip(f));
    }
    measureInk(out, line);
    out.lines.push_back(line);
}

// From each glyph's own box: close enough for the few letters that shaping
// changes (joined forms, stacked marks).
void TextLayoutBuilder::measureInk(const TextLayout& out, LayoutLine& line) {
    int above = 0, below = 0;
    bool any = false;
    for (uint32_t i = line.begin; i < line.end; ++i) {
        TtfFont* f = isSpace(out.chars[i]) ? nullptr : fonts_.font(faces_[i], options_.pixelSize);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (!f || TTF_GlyphMetrics32(f, static_cast<Uint32>(out.chars[i]), &minX, &maxX, &minY, &maxY, &advance) != 0) continue;
        above = any ? std::max(above, maxY) : maxY;
        below = any ? std::max(below, -minY) : -minY;
        any = true;
    }
    line.inkTop = any ? line.ascent - above : line.ascent;
    line.inkBottom = any ? line.ascent + below : line.ascent;
}

void TextLayoutBuilder::align(TextLayout& out) {
    for (const LayoutLine& l : out.lines) out.width = std::max(out.width, l.width);
    int y = 0;
    int column = static_cast<int>(options_.alignment) % 3;  // 0 left, 1 centre, 2 right
    bool inked = false;
    for (LayoutLine& l : out.lines) {
        l.y = y;
        l.x = column == 0 ? 0 : column == 1 ? (out.width - l.width) / 2 : out.width - l.width;
        if (l.end > l.begin) {
            out.inkTop = inked ? std::min(out.inkTop, y + l.inkTop) : y + l.inkTop;
            out.inkBottom = std::max(out.inkBottom, y + l.inkBottom);
            inked = true;
        }
        y += l.height;
    }
    out.height = y;
}

std::string_view TextLayoutBuilder::utf8(const TextLayout& layout, uint32_t begin, uint32_t end) {
    utf8_.clear();
    for (uint32_t i = begin; i < end; ++i) appendUtf8(layout.chars[i], utf8_);
    return utf8_;
}

// Uses the pixel size of the latest build, so measure a layout before building at another size. It
// also overwrites the buffer behind any view that utf8() returned earlier.
int TextLayoutBuilder::runAdvance(const TextLayout& layout, const LayoutRun& run) {
    ShapedRunKey key{run.face, options_.pixelSize, run.rightToLeft(), run.script, utf8(layout, run.begin, run.end)};
    return runs_.measure(key).advance;
}

}  // namespace engine
