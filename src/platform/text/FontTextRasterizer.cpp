/*
 * Turns a text request into a layout and, on demand, an RGBA bitmap. entryFor finds the cached
 * entry or claims one and lays it out; measure and layout stop there, while render goes on to
 * compose the pixels and then trims older bitmaps to the byte budget. clock_ orders entries by
 * last use for both limits, the number of entries and the bytes of bitmaps. Returned references
 * point into the entries, so a later request may overwrite what they show.
 */
#include "platform/text/FontTextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/Log.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/ReadableColor.h"

namespace engine {
namespace {
// Settles whether a hash match is real. A new request field that affects the result has to be
// compared here, or two different requests would share one bitmap.
bool sameRequest(const TextRequest& a, const TextRequest& b) {
    return a.text == b.text && a.fontList == b.fontList && a.pixelSize == b.pixelSize && a.color == b.color &&
           a.alignment == b.alignment && a.richText == b.richText && a.wrap == b.wrap && a.maxWidth == b.maxWidth &&
           a.maxHeight == b.maxHeight && a.minPixelSize == b.minPixelSize && a.backdrop == b.backdrop;
}

uint64_t hashRequest(const TextRequest& r) {
    uint64_t h = std::hash<std::string_view>{}(r.text);
    auto mix = [&h](uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string_view>{}(r.fontList));
    mix(static_cast<uint64_t>(r.pixelSize) | static_cast<uint64_t>(r.minPixelSize) << 32);
    for (float f : {r.color.r, r.color.g, r.color.b, r.color.a, r.maxWidth, r.maxHeight, r.backdrop.r, r.backdrop.g,
                    r.backdrop.b, r.backdrop.a})
        mix(std::hash<float>{}(f));
    mix(static_cast<uint64_t>(r.alignment) | (r.richText ? 16u : 0u) | (r.wrap ? 32u : 0u));
    return h;
}

// Far beyond any text of the game; what a damaged file or a hostile peer
// could send is cut here rather than shaped and drawn at any cost.
constexpr size_t kMaxTextBytes = 8192;
// Bounds a single bitmap at 4096 x 4096 x 4 bytes, which is 64 MiB.
constexpr int kMaxBitmapSide = 4096;

std::string_view limitedText(std::string_view text) {
    if (text.size() <= kMaxTextBytes) return text;
    // cut indexes the first byte left out. If a three-byte character sits at 8190 to 8192, cut
    // moves back from 8192 to 8190 and the character is dropped whole.
    size_t cut = kMaxTextBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    logWarn("text: a text of {} bytes is cut to its first {}", text.size(), cut);
    return text.substr(0, cut);
}

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Straight-alpha "over": later runs cover earlier ones where glyphs overhang.
void blend(uint8_t* dst, const uint8_t rgb[3], unsigned srcAlpha) {
    unsigned dstAlpha = dst[3];
    if (dstAlpha == 0 || srcAlpha == 255) {  // the common case: nothing below, or fully covered
        dst[0] = rgb[0];
        dst[1] = rgb[1];
        dst[2] = rgb[2];
        dst[3] = static_cast<uint8_t>(srcAlpha);
        return;
    }
    // White at alpha 128 over black at alpha 128 gives 128 + 63 = 191, and each channel becomes
    // 255 * 128 / 191 = 170. Dividing by outAlpha keeps the colour free of premultiplied alpha.
    unsigned outAlpha = srcAlpha + dstAlpha * (255 - srcAlpha) / 255;
    if (outAlpha == 0) return;
    for (int c = 0; c < 3; ++c)
        dst[c] = static_cast<uint8_t>((rgb[c] * srcAlpha + dst[c] * dstAlpha * (255 - srcAlpha) / 255) / outAlpha);
    dst[3] = static_cast<uint8_t>(outAlpha);
}
}  // namespace

FontTextRasterizer::FontTextRasterizer(FontLibrary& fonts, size_t capacity, size_t bitmapBudget)
    : fonts_(fonts), runs_(fonts), builder_(fonts, runs_), capacity_(std::max<size_t>(capacity, 4)),
      bitmapBudget_(bitmapBudget) {
    // entries_ never outgrows this reservation, so adding an entry does not move the others and
    // references to them hold.
    entries_.reserve(capacity_);
    index_.reserve(capacity_);
}

const TextBitmap& FontTextRasterizer::render(const TextRequest& request) {
    Entry& e = entryFor(request);
    if (!e.rendered) {
        compose(e);
        trimBitmaps(e);
    }
    return e.bitmap;
}

Vec2 FontTextRasterizer::measure(const TextRequest& request) {
    const TextLayout& l = entryFor(request).layout;
    return {static_cast<float>(l.width), static_cast<float>(l.height)};
}

const TextLayout& FontTextRasterizer::layout(const TextRequest& request) { return entryFor(request).layout; }

FontTextRasterizer::Entry& FontTextRasterizer::entryFor(const TextRequest& request) {
    if (fonts_.generation() != fontGeneration_) {  // font lists were redefined: nothing cached still holds
        fontGeneration_ = fonts_.generation();
        entries_.clear();
        index_.clear();
        runs_.clear();
        bitmapBytes_ = 0;
    }
    uint64_t hash = hashRequest(request);
    ++clock_;
    auto it = index_.find(hash);
    // When the hash matches but the request differs, claim below hands out the same slot and the
    // newcomer replaces its content.
    if (it != index_.end() && sameRequest(entries_[it->second].request, request)) {
        ++hits_;
        Entry& e = entries_[it->second];
        e.lastUse = clock_;
        return e;
    }
    ++misses_;
    Entry& e = claim(hash);
    e.request = request;
    e.lastUse = clock_;
    // A reused slot still carries the previous request's pixels and rendered flag; without this,
    // render would return the old text's bitmap.
    dropBitmap(e);
    lay(e);
    return e;
}

FontTextRasterizer::Entry& FontTextRasterizer::claim(uint64_t hash) {
    auto it = index_.find(hash);
    if (it != index_.end()) return entries_[it->second];
    uint32_t i;
    if (entries_.size() < capacity_) {
        i = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    } else {
        auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        i = static_cast<uint32_t>(oldest - entries_.begin());
        // The old hash has to leave index_ before the slot changes owner, or it would lead to
        // another request's entry.
        index_.erase(oldest->hash);
    }
    entries_[i].hash = hash;
    index_[hash] = i;
    return entries_[i];
}

const std::vector<int>* FontTextRasterizer::resolveList(const std::string& name) {
    if (const std::vector<int>* list = fonts_.fontList(name)) return list;
    const std::string& fallback = fonts_.firstListName();
    // Each missing name is logged once, though this runs for every new layout. The result is
    // nullptr when no list is defined at all.
    if (std::find(warnedLists_.begin(), warnedLists_.end(), name) == warnedLists_.end()) {
        warnedLists_.push_back(name);
        logWarn("text: no font list '{}'; drawing with '{}' (define it in the font list file)", name, fallback);
    }
    return fonts_.fontList(fallback);
}

void FontTextRasterizer::lay(Entry& e) {
    const TextRequest& r = e.request;
    parseRichText(limitedText(r.text), r.color, r.richText, rich_);
    // Tag colours come with the words, chosen without knowing the background.
    if (r.backdrop.a > 0)
        for (ColorSpan& span : rich_.spans)
            if (span.color != r.color) span.color = readableOn(span.color, r.backdrop);
    LayoutOptions options;
    options.faces = resolveList(r.fontList);
    // Clamped before minPixelSize because it is the upper bound there; being at least 1, it keeps
    // that clamp's bounds in order.
    options.pixelSize = std::clamp(r.pixelSize, 1, 512);
    options.minPixelSize = std::clamp(r.minPixelSize, 0, options.pixelSize);
    options.alignment = r.alignment;
    // Without wrap the line width is passed as 0, while box still carries the requested width.
    options.maxWidth = r.wrap ? std::max(r.maxWidth, 0.0f) : 0.0f;
    options.box = {std::max(r.maxWidth, 0.0f), std::max(r.maxHeight, 0.0f)};
    builder_.build(rich_, options, e.layout);
}

void FontTextRasterizer::dropBitmap(Entry& e) {
    // Subtracted while the size is still known. The layout stays, so a later render of this entry
    // only has to compose again.
    bitmapBytes_ -= e.bitmap.rgba.size();
    e.bitmap.rgba = {};
    e.rendered = false;
}

void FontTextRasterizer::trimBitmaps(const Entry& keep) {
    while (bitmapBytes_ > bitmapBudget_) {
        Entry* oldest = nullptr;
        for (Entry& e : entries_)
            if (&e != &keep && !e.bitmap.rgba.empty() && (!oldest || e.lastUse < oldest->lastUse)) oldest = &e;
        // Nothing but `keep` has pixels left; it stays even when it exceeds the budget alone,
        // because render is about to return it.
        if (!oldest) return;
        dropBitmap(*oldest);
    }
}

void FontTextRasterizer::compose(Entry& e) {
    const TextLayout& l = e.layout;
    TextBitmap& b = e.bitmap;
    b.width = std::min(l.width, kMaxBitmapSide);  // glyphs past the edge are clipped below
    b.height = std::min(l.height, kMaxBitmapSide);
    bitmapBytes_ -= b.rgba.size();
    // Starts fully transparent, which blend takes as nothing below.
    b.rgba.assign(static_cast<size_t>(b.width) * static_cast<size_t>(b.height) * 4, 0);
    bitmapBytes_ += b.rgba.size();
    b.baseline = l.lines.empty() ? 0.0f : static_cast<float>(l.lines.front().ascent);
    b.inkTop = static_cast<float>(l.inkTop);
    b.inkBottom = static_cast<float>(l.inkBottom);
    // Not reset when the caches are emptied, so a new composition does not repeat an earlier
    // number.
    b.serial = ++serial_;
    e.rendered = true;
    const int pixelSize = l.pixelSize;
    for (const LayoutLine& line : l.lines) {
        for (uint32_t i = line.firstRun; i < line.firstRun + line.runCount; ++i) {
            const LayoutRun& run = l.runs[i];
            TtfFont* font = fonts_.font(run.face, pixelSize);
            if (!font) continue;
            ShapedRunKey key{run.face, pixelSize, run.rightToLeft(), run.script, builder_.utf8(l, run.begin, run.end)};
            const ShapedRun& shaped = runs_.rasterise(key);
            // Puts the runs of a line on one baseline: with a line ascent of 20, a run whose font
            // has an ascent of 16 starts 4 rows lower.
            int left = line.x + run.x, top = line.y + line.ascent - TTF_FontAscent(font);
            const uint8_t rgb[3] = {toByte(run.color.r), toByte(run.color.g), toByte(run.color.b)};
            unsigned alpha = toByte(run.color.a);
            // Clips the run to the bitmap. A left of -3 starts at the run's column 3; a left of 90
            // in a bitmap 100 wide stops before column 10.
            int x0 = std::max(0, -left), x1 = std::min(shaped.width, b.width - left);
            for (int y = std::max(0, -top); y < shaped.height && top + y < b.height; ++y) {
                const uint8_t* src = shaped.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(shaped.width);
                uint8_t* row = b.rgba.data() + static_cast<size_t>(top + y) * static_cast<size_t>(b.width) * 4;
                for (int x = x0; x < x1; ++x)
                    if (src[x] != 0) blend(row + static_cast<size_t>(left + x) * 4, rgb, src[x] * alpha / 255);
            }
        }
    }
}

}  // namespace engine
