#pragma once
// The font-backed TextRasterizer: markup, font fallback, bidi, HarfBuzz
// shaping (through SDL_ttf), wrapping and alignment. Two caches make repeated
// requests cheap: whole results by request, and shaped runs by content, so a
// counter that changes every frame reshapes only its own short run.
// A returned bitmap stays valid until the next render or measure call.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/RichText.h"
#include "platform/text/ShapedRunCache.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextLayoutBuilder.h"
#include "platform/text/TextRasterizer.h"

namespace engine {

class FontLibrary;

class FontTextRasterizer : public TextRasterizer {
public:
    // At most `capacity` requests, and at most `bitmapBudget` bytes of
    // finished bitmaps (the least recently asked give theirs back first).
    explicit FontTextRasterizer(FontLibrary& fonts, size_t capacity = 256, size_t bitmapBudget = 32u << 20);

    const TextBitmap& render(const TextRequest& request) override;
    Vec2 measure(const TextRequest& request) override;
    // Where each run of the request went (caret placement, tests).
    const TextLayout& layout(const TextRequest& request);

    uint64_t requestHits() const { return hits_; }
    uint64_t requestMisses() const { return misses_; }
    const ShapedRunCache& runCache() const { return runs_; }
    size_t bitmapBytes() const { return bitmapBytes_; }

private:
    struct Entry {
        TextRequest request;
        uint64_t hash = 0;
        uint64_t lastUse = 0;
        TextLayout layout;
        bool rendered = false;
        TextBitmap bitmap;
    };
    Entry& entryFor(const TextRequest& request);
    Entry& claim(uint64_t hash);
    void lay(Entry& e);
    void compose(Entry& e);
    void dropBitmap(Entry& e);
    void trimBitmaps(const Entry& keep);
    const std::vector<int>* resolveList(const std::string& name);

    FontLibrary& fonts_;
    ShapedRunCache runs_;
    TextLayoutBuilder builder_;
    RichText rich_;
    size_t capacity_;
    size_t bitmapBudget_;
    size_t bitmapBytes_ = 0;
    std::vector<Entry> entries_;
    std::unordered_map<uint64_t, uint32_t> index_;
    std::vector<std::string> warnedLists_;
    uint64_t fontGeneration_ = 0;
    uint64_t clock_ = 0, serial_ = 0, hits_ = 0, misses_ = 0;
};

}  // namespace engine
