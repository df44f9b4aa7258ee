#pragma once
// Shaped and rasterised pieces of text, one font, script and direction each,
// kept by content so that a text re-laid out every frame shapes only what is
// new. SDL_ttf shapes through HarfBuzz (joining, marks, right-to-left order).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class FontLibrary;

struct ShapedRun {
    int advance = 0;              // pen advance in pixels (what layout uses)
    int width = 0, height = 0;    // size of `coverage`
    std::vector<uint8_t> coverage;  // 8-bit alpha, rows top to bottom; empty until rasterised
    bool rasterised = false;
};

struct ShapedRunKey {
    int face = -1;
    int pixelSize = 0;
    bool rightToLeft = false;
    uint32_t script = 0;
    std::string_view utf8;
};

class ShapedRunCache {
public:
    // At most `capacity` runs, and at most `coverageBudget` bytes of pixels:
    // past that the least recently used runs give their pixels back (and
    // rasterise again if they are drawn again).
    explicit ShapedRunCache(FontLibrary& fonts, size_t capacity = 2048, size_t coverageBudget = 16u << 20);

    // Shaped size only. The reference is valid until the next call.
    const ShapedRun& measure(const ShapedRunKey& key) { return lookup(key, false); }
    // Shaped and rasterised. The reference is valid until the next call.
    const ShapedRun& rasterise(const ShapedRunKey& key) { return lookup(key, true); }
    void clear();

    uint64_t hits() const { return hits_; }
    uint64_t misses() const { return misses_; }
    size_t size() const { return index_.size(); }
    size_t coverageBytes() const { return coverageBytes_; }

private:
    struct Slot {
        std::string key;
        uint64_t hash = 0;
        uint64_t lastUse = 0;
        ShapedRun run;
    };
    const ShapedRun& lookup(const ShapedRunKey& key, bool rasterise);
    Slot& claimSlot(uint64_t hash);
    void shape(const ShapedRunKey& key, bool rasterise, ShapedRun& out);
    void dropCoverage(ShapedRun& run);
    void trimCoverage(const Slot& keep);

    FontLibrary& fonts_;
    size_t capacity_;
    size_t coverageBudget_;
    size_t coverageBytes_ = 0;
    std::vector<Slot> slots_;
    std::unordered_map<uint64_t, uint32_t> index_;
    std::string scratchKey_;
    std::string scratchText_;
    uint64_t clock_ = 0, hits_ = 0, misses_ = 0;
};

}  // namespace engine
