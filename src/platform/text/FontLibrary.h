#pragma once
// Font lists by name: ordered lists of font files, the first file that has a
// character draws it. A file may name a face of a collection with "#N"
// ("NotoSansCJK-Regular.ttc#1"); a bare file name is looked up in the search
// folders. Faces are opened lazily, at a few sizes each: past that the size
// asked least recently is changed to the new one, because every open size of
// a large face costs megabytes and texts that shrink to fit their boxes ask
// for many sizes.
// The game defines its lists from its font list file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace engine {

using TtfFont = _TTF_Font;

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    void addSearchDirectory(std::filesystem::path dir);
    // Defines or replaces a list; bumps generation().
    void defineFontList(std::string name, const std::vector<std::string>& files);
    bool hasFontList(std::string_view name) const { return findList(name) != nullptr; }
    // Face ids of the list, in order; nullptr when there is no such list.
    const std::vector<int>* fontList(std::string_view name) const;
    const std::string& firstListName() const;
    uint64_t generation() const { return generation_; }

    // The face at that size; nullptr (logged once per face) when it cannot be
    // opened. Valid until the next call that asks the same face at another size.
    TtfFont* font(int face, int pixelSize);
    // First face of `list` that has a glyph for `c`; -1 when none has.
    int faceFor(const std::vector<int>& list, int pixelSize, char32_t c);
    // First face of `list` that opens; -1 when none does.
    int firstUsableFace(const std::vector<int>& list, int pixelSize);
    bool provides(int face, int pixelSize, char32_t c);

private:
    static constexpr size_t kOpenSizesPerFace = 8;
    struct OpenSize {
        int pixelSize;
        TtfFont* font;
        uint64_t lastUse;
    };
    struct Face {
        std::string path;
        long index = 0;
        bool failed = false;
        std::vector<OpenSize> sizes;
    };
    TtfFont* resize(Face& f, int pixelSize);
    struct List {
        std::string name;
        std::vector<int> faces;
    };
    const List* findList(std::string_view name) const;
    int faceId(const std::string& entry);
    std::string resolve(std::string_view file) const;

    std::vector<std::filesystem::path> searchDirs_;
    std::vector<Face> faces_;
    std::vector<List> lists_;
    uint64_t generation_ = 1;
    uint64_t clock_ = 0;
};

}  // namespace engine
