#pragma once
// The two font lists of every language, read from content/fonts.json (format
// in content/fonts.md). A list is named "<short code>.<A|B>", the name a text
// widget carries and the text rasterizer resolves.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct FontFile {
    std::filesystem::path path;
    int face = 0;  // face of a font collection
    bool operator==(const FontFile&) const = default;
};

using FontLists = std::map<std::string, std::vector<FontFile>, std::less<>>;

// The A and B lists of every language; missing files are skipped and an empty
// list gets the last-resort Latin font (logged).
FontLists LoadLanguageFonts(const std::filesystem::path& file);

namespace engine {
class FontLibrary;
}
// Loads `file` and defines every language's lists in the font library, in
// language order, so that English list A is what a text with no (or an
// unknown) list falls back to.
void DefineLanguageFonts(engine::FontLibrary& fonts, const std::filesystem::path& file);

// "JP.A": the name of a language's list A or B.
std::string FontListName(int indexLanguage, char list);
