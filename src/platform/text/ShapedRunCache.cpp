/*
 * Keeps the advance of each text run and, on request, its alpha pixels. A lookup packs the key
 * into bytes, finds a slot by their hash, and on a miss has claimSlot pick a slot and shape fill
 * it before trimCoverage runs. The two limits act separately: a full slot table replaces a whole
 * run, while the pixel budget takes only pixels and leaves the advance measurable. coverageBytes_
 * must stay the sum of the coverage sizes in slots_.
 */
#include "platform/text/ShapedRunCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "platform/text/FontLibrary.h"

namespace engine {
namespace {
void appendBytes(std::string& s, const void* p, size_t n) { s.append(static_cast<const char*>(p), n); }

// Direction and script are state of the font object, which runs of other scripts may share, so
// they are set again before each shaping. The tag unpacks high byte first: 0x41726162 becomes
// "Arab".
void configure(TtfFont* font, const ShapedRunKey& key) {
    TTF_SetFontDirection(font, key.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    const char name[5] = {static_cast<char>(key.script >> 24), static_cast<char>(key.script >> 16),
                          static_cast<char>(key.script >> 8), static_cast<char>(key.script), 0};
    TTF_SetFontScriptName(font, name);
}

void copyAlpha(SDL_Surface* s, ShapedRun& out) {
    out.width = s->w;
    out.height = s->h;
    out.coverage.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, which may exceed 4 * w because of padding. The text is drawn
        // in white, so only the alpha in the top byte carries information.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        uint8_t* dst = out.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(s->w);
        for (int x = 0; x < s->w; ++x) dst[x] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(s);
}
}  // namespace

ShapedRunCache::ShapedRunCache(FontLibrary& fonts, size_t capacity, size_t coverageBudget)
    : fonts_(fonts), capacity_(std::max<size_t>(capacity, 16)), coverageBudget_(coverageBudget) {
    slots_.reserve(capacity_);
    index_.reserve(capacity_);
}

void ShapedRunCache::clear() {
    slots_.clear();
    index_.clear();
    coverageBytes_ = 0;
}

void ShapedRunCache::dropCoverage(ShapedRun& run) {
    coverageBytes_ -= run.coverage.size();
    run.coverage = {};
    run.rasterised = false;
}

// The run just used is exempt, since the caller is about to read its pixels; alone it may exceed
// the budget, and the loop then ends with no candidate. With a budget of 100 and runs of 60
// (oldest), 30 and 40 (new), dropping the 60 leaves 70.
void ShapedRunCache::trimCoverage(const Slot& keep) {
    while (coverageBytes_ > coverageBudget_) {
        Slot* oldest = nullptr;
        for (Slot& s : slots_)
            if (&s != &keep && !s.run.coverage.empty() && (!oldest || s.lastUse < oldest->lastUse)) oldest = &s;
        if (!oldest) return;
        dropCoverage(oldest->run);
    }
}

const ShapedRun& ShapedRunCache::lookup(const ShapedRunKey& key, bool rasterise) {
    scratchKey_.clear();
    appendBytes(scratchKey_, &key.face, sizeof key.face);
    appendBytes(scratchKey_, &key.pixelSize, sizeof key.pixelSize);
    appendBytes(scratchKey_, &key.script, sizeof key.script);
    // The fields before the text have fixed sizes, so the text needs no separator.
    scratchKey_.push_back(key.rightToLeft ? 'r' : 'l');
    scratchKey_.append(key.utf8);
    uint64_t hash = std::hash<std::string_view>{}(scratchKey_);
    ++clock_;
    auto it = index_.find(hash);
    // Comparing the full key keeps two texts with equal hashes from sharing a result.
    if (it != index_.end() && slots_[it->second].key == scratchKey_) {
        Slot& slot = slots_[it->second];
        slot.lastUse = clock_;
        if (rasterise && !slot.run.rasterised) {
            shape(key, true, slot.run);
            trimCoverage(slot);
        }
        ++hits_;
        return slot.run;
    }
    ++misses_;
    Slot& slot = claimSlot(hash);
    slot.key = scratchKey_;
    slot.lastUse = clock_;
    shape(key, rasterise, slot.run);
    trimCoverage(slot);
    return slot.run;
}

// A free slot, or the least recently used one when the cache is full; a
// colliding hash simply takes over the slot of the same hash.
ShapedRunCache::Slot& ShapedRunCache::claimSlot(uint64_t hash) {
    auto it = index_.find(hash);
    if (it != index_.end()) return slots_[it->second];
    uint32_t i;
    if (slots_.size() < capacity_) {
        i = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        auto oldest = std::min_element(slots_.begin(), slots_.end(),
                                       [](const Slot& a, const Slot& b) { return a.lastUse < b.lastUse; });
        i = static_cast<uint32_t>(oldest - slots_.begin());
        index_.erase(oldest->hash);
    }
    slots_[i].hash = hash;
    index_[hash] = i;
    return slots_[i];
}

void ShapedRunCache::shape(const ShapedRunKey& key, bool rasterise, ShapedRun& out) {
    // The old pixels must leave the total before the assignment below discards their size.
    dropCoverage(out);
    out = ShapedRun{};
    TtfFont* font = fonts_.font(key.face, key.pixelSize);
    if (!font || key.utf8.empty()) {
        // Marked as rasterised although empty, so that later draws are plain hits instead of new
        // attempts.
        out.rasterised = true;
        return;
    }
    configure(font, key);
    scratchText_.assign(key.utf8);  // SDL_ttf wants a terminated string
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, scratchText_.c_str(), &w, &h) == 0) out.advance = w;
    if (!rasterise) return;
    out.rasterised = true;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, scratchText_.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return;  // nothing visible (only spaces, or a font error already logged by the library)
    copyAlpha(s, out);
    coverageBytes_ += out.coverage.size();
    SDL_FreeSurface(s);
}

}  // namespace engine
