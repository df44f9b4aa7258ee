/*
 * Turns list names into ordered face ids, and a face id plus a pixel size into an open SDL_ttf
 * font. An id is an index into faces_, which only grows, so ids stay good when a list is replaced.
 * Defining a list just records paths; font opens the files, directly or through provides. Search
 * folders must be added before the lists that rely on them, since paths are resolved at
 * definition.
 */
#include "platform/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>

#include "platform/core/Log.h"

namespace engine {
namespace {
// "file.ttc#2" -> ("file.ttc", 2); anything without a numeric suffix is a plain path.
std::pair<std::string_view, long> splitFaceIndex(std::string_view entry) {
    // The number must reach the end of the entry: "a#2x.ttf" stops at the x and stays a plain
    // path, as do "a#" and "a#-1".
    size_t hash = entry.rfind('#');
    if (hash == std::string_view::npos || hash + 1 == entry.size()) return {entry, 0};
    long index = 0;
    auto [end, ec] = std::from_chars(entry.data() + hash + 1, entry.data() + entry.size(), index);
    if (ec != std::errc() || end != entry.data() + entry.size() || index < 0) return {entry, 0};
    return {entry.substr(0, hash), index};
}
}  // namespace

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) logError("text: SDL_ttf failed to start ({}); texts will be empty", TTF_GetError());
}

// Fonts are closed before TTF_Quit shuts down the library they belong to.
FontLibrary::~FontLibrary() {
    for (Face& f : faces_)
        for (OpenSize& s : f.sizes) TTF_CloseFont(s.font);
    TTF_Quit();
}

void FontLibrary::addSearchDirectory(std::filesystem::path dir) { searchDirs_.push_back(std::move(dir)); }

// Folders are tried in the order added. A bare name found nowhere comes back unchanged, so the
// failure shows up in font, when the file is opened.
std::string FontLibrary::resolve(std::string_view file) const {
    std::filesystem::path p(file);
    if (p.is_absolute() || p.has_parent_path()) return p.string();
    std::error_code ec;
    for (const auto& dir : searchDirs_)
        if (std::filesystem::exists(dir / p, ec)) return (dir / p).string();
    return p.string();
}

// Lists naming the same path and index share one id, and with it the open sizes and the failed
// flag.
int FontLibrary::faceId(const std::string& entry) {
    auto [file, index] = splitFaceIndex(entry);
    std::string path = resolve(file);
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].path == path && faces_[i].index == index) return static_cast<int>(i);
    faces_.push_back({path, index});
    return static_cast<int>(faces_.size() - 1);
}

void FontLibrary::defineFontList(std::string name, const std::vector<std::string>& files) {
    List list{std::move(name), {}};
    for (const std::string& f : files) list.faces.push_back(faceId(f));
    if (list.faces.empty()) logWarn("text: font list '{}' names no font files; its texts will be empty", list.name);
    // A replaced list keeps its place in lists_, so redefining a list does not change which one
    // firstListName returns.
    for (List& l : lists_)
        if (l.name == list.name) {
            l = std::move(list);
            ++generation_;
            return;
        }
    lists_.push_back(std::move(list));
    ++generation_;
}

const FontLibrary::List* FontLibrary::findList(std::string_view name) const {
    for (const List& l : lists_)
        if (l.name == name) return &l;
    return nullptr;
}

const std::vector<int>* FontLibrary::fontList(std::string_view name) const {
    const List* l = findList(name);
    return l ? &l->faces : nullptr;
}

const std::string& FontLibrary::firstListName() const {
    static const std::string kNone;
    return lists_.empty() ? kNone : lists_.front().name;
}

TtfFont* FontLibrary::font(int face, int pixelSize) {
    if (face < 0 || static_cast<size_t>(face) >= faces_.size()) return nullptr;
    Face& f = faces_[static_cast<size_t>(face)];
    if (f.failed) return nullptr;
    ++clock_;
    for (OpenSize& s : f.sizes)
        if (s.pixelSize == pixelSize) {
            s.lastUse = clock_;
            return s.font;
        }
    // When resizing is refused a further size is opened instead, so a face can hold more than
    // kOpenSizesPerFace.
    if (f.sizes.size() >= kOpenSizesPerFace)
        if (TtfFont* reused = resize(f, pixelSize)) return reused;
    TTF_Font* opened = TTF_OpenFontIndex(f.path.c_str(), pixelSize, f.index);
    if (!opened) {
        logWarn("text: cannot open font '{}' face {} ({}); skipping it in every list", f.path, f.index, TTF_GetError());
        f.failed = true;
        return nullptr;
    }
    f.sizes.push_back({pixelSize, opened, clock_});
    return opened;
}

// The size asked least recently becomes `pixelSize`; nullptr when the library refuses.
TtfFont* FontLibrary::resize(Face& f, int pixelSize) {
    // If sizes 10 to 17 were asked in that order, asking for 18 turns the font of size 10 into 18.
    // The pointer stays the same, so whoever still holds it for size 10 now draws at 18.
    auto oldest = std::min_element(f.sizes.begin(), f.sizes.end(),
                                   [](const OpenSize& a, const OpenSize& b) { return a.lastUse < b.lastUse; });
    if (TTF_SetFontSize(oldest->font, pixelSize) != 0) return nullptr;
    oldest->pixelSize = pixelSize;
    oldest->lastUse = clock_;
    return oldest->font;
}

// Whether a face has a glyph does not depend on its size: asked at any size it is open at.
bool FontLibrary::provides(int face, int pixelSize, char32_t c) {
    // Using a size that is already open avoids opening or resizing one just to look up a glyph,
    // and leaves lastUse alone.
    const bool open = face >= 0 && static_cast<size_t>(face) < faces_.size() && !faces_[static_cast<size_t>(face)].sizes.empty();
    TTF_Font* f = open ? faces_[static_cast<size_t>(face)].sizes.front().font : font(face, pixelSize);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0;
}

// Stops at the first match, so later faces can stay unopened until a character is missing from the
// earlier ones.
int FontLibrary::faceFor(const std::vector<int>& list, int pixelSize, char32_t c) {
    for (int face : list)
        if (provides(face, pixelSize, c)) return face;
    return -1;
}

int FontLibrary::firstUsableFace(const std::vector<int>& list, int pixelSize) {
    for (int face : list)
        if (font(face, pixelSize)) return face;
    return -1;
}

}  // namespace engine
