#pragma once
// Lays out rich text: picks a font of the list for each character (fallback),
// splits the text into runs of one font, script, direction and colour, breaks
// lines at "\n" and, when wrapping, at word boundaries (between any two
// characters of scripts without spaces, by their rules), orders each line's
// runs visually and aligns the lines. A text that does not fit its box is laid
// out again at the largest smaller size that fits. Buffers are kept between
// calls.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/Bidi.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Text.h"

namespace engine {

class FontLibrary;
class ShapedRunCache;

struct LayoutOptions {
    const std::vector<int>* faces = nullptr;  // the font list, in fallback order
    int pixelSize = 24;
    int minPixelSize = 0;  // shrink towards this size to fit `box`; 0 never shrinks
    TextAlign alignment = TextAlign::MiddleCenter;
    float maxWidth = 0;  // wrap at this width in pixels; 0 never wraps
    Vec2 box{};          // the box to fit, pixels; 0 in a dimension: no limit
};

class TextLayoutBuilder {
public:
    TextLayoutBuilder(FontLibrary& fonts, ShapedRunCache& runs) : fonts_(fonts), runs_(runs) {}

    void build(const RichText& text, const LayoutOptions& options, TextLayout& out);
    // Text of chars [begin, end) as UTF-8, in a buffer reused by the next call.
    std::string_view utf8(const TextLayout& layout, uint32_t begin, uint32_t end);
    // Shaped advance of one run of a finished layout.
    int runAdvance(const TextLayout& layout, const LayoutRun& run);

private:
    void decode(const RichText& text, TextLayout& out);
    bool layAt(int pixelSize, TextLayout& out);
    int estimatedFit(const TextLayout& out) const;
    void assignFaces(const TextLayout& out);
    void assignScripts(const TextLayout& out);
    void resolveLevels(const TextLayout& out);
    void itemise(const TextLayout& out);
    void breakParagraph(TextLayout& out, uint32_t begin, uint32_t end);
    void emitLine(TextLayout& out, uint32_t begin, uint32_t end);
    void measureInk(const TextLayout& out, LayoutLine& line);
    int pieceWidth(const TextLayout& out, uint32_t begin, uint32_t end);
    uint32_t fittingEnd(const TextLayout& out, uint32_t begin, uint32_t end, int limit);
    void align(TextLayout& out);

    FontLibrary& fonts_;
    ShapedRunCache& runs_;
    LayoutOptions options_;
    Bidi bidi_;
    std::vector<Color> colors_;
    std::vector<int> faces_;
    std::vector<uint32_t> scripts_;
    std::vector<uint8_t> levels_;
    std::vector<uint8_t> paragraphLevels_;
    std::vector<LayoutRun> logicalRuns_;
    int widestPiece_ = 0;  // the widest unbreakable piece of the last attempt, pixels
    std::string utf8_;
};

}  // namespace engine
