/*
 * Resolves the font lists of each language to font files on disk and registers them with the font
 * library. LoadLanguageFonts reads the search folders and the lists from a JSON file, and ReadList
 * turns each entry into a path and a face through SplitFace and Locate. Faults in the file do not
 * stop the loading: bad entries are skipped, and a list left empty falls back to one default font.
 * DefineLanguageFonts then hands the results over by name.
 */
#include "lang/LanguageFonts.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "lang/AllLanguages.h"
#include "platform/core/Log.h"
#include "platform/data/ContentFile.h"
#include "platform/text/FontLibrary.h"

namespace {

constexpr const char* kLastResort = "NotoSans-Regular.ttf";
constexpr const char* kLastResortFolder = "/usr/share/fonts/truetype/noto";

// "NotoSansCJK-Bold.ttc#2" -> the file and face 2; nothing for a bad face number.
std::optional<std::pair<std::string, int>> SplitFace(const std::string& entry) {
    size_t hash = entry.rfind('#');
    if (hash == std::string::npos) return std::pair{entry, 0};
    int face = -1;
    const char* begin = entry.data() + hash + 1;
    const char* end = entry.data() + entry.size();
    auto [stop, ec] = std::from_chars(begin, end, face);
    // Faces run from 0 to 255 and must fill the rest of the entry, so "x.ttc#", "x.ttc#2b" and
    // "x.ttc#256" are all refused.
    if (ec != std::errc() || stop != end || face < 0 || face > 255) return std::nullopt;
    return std::pair{entry.substr(0, hash), face};
}

// An absolute path is taken as it is, and a relative one is tried in the folders in order, the
// first hit winning. The error code overload makes an unreadable path count as not found instead
// of throwing.
std::optional<std::filesystem::path> Locate(const std::string& name, const std::vector<std::filesystem::path>& folders) {
    std::error_code ec;
    std::filesystem::path given(name);
    if (given.is_absolute()) return std::filesystem::is_regular_file(given, ec) ? std::optional(given) : std::nullopt;
    // This is a plain text test, so a file name such as "a..b.ttf" is refused as well.
    if (name.find("..") != std::string::npos) return std::nullopt;
    for (const auto& folder : folders)
        if (std::filesystem::is_regular_file(folder / given, ec)) return folder / given;
    return std::nullopt;
}

std::vector<FontFile> ReadList(const std::optional<engine::ContentNode>& entries,
                               const std::vector<std::filesystem::path>& folders, const std::string& listName,
                               const std::string& origin) {
    std::vector<FontFile> fonts;
    if (entries && entries->isArray()) {
        for (size_t i = 0; i < entries->size(); ++i) {
            engine::ContentNode entry = entries->at(i);
            std::optional<std::pair<std::string, int>> named;
            if (entry.isText()) named = SplitFace(entry.asText());
            // An entry that is not text or has a bad face leaves named empty and ends in the same
            // warning as a file that is not found.
            std::optional<std::filesystem::path> path = named ? Locate(named->first, folders) : std::nullopt;
            if (path)
                fonts.push_back({*path, named->second});
            else
                entry.warn(fmt::format("font {} of {} not found; skipped", entry.dump(), listName));
        }
    }
    // Covers a missing list, one that is not an array and one whose entries all failed. The
    // configured folders are searched before the system one, and the result stays empty if neither
    // has the font.
    if (fonts.empty()) {
        engine::logWarn("{}: font list {} has no usable font; using {}", origin, listName, kLastResort);
        std::vector<std::filesystem::path> withDefault = folders;
        withDefault.emplace_back(kLastResortFolder);
        if (auto path = Locate(kLastResort, withDefault)) fonts.push_back({*path, 0});
    }
    return fonts;
}

}  // namespace

std::string FontListName(int indexLanguage, char list) {
    // An index out of range gives the English name, in line with LangEntry.
    if (indexLanguage < 0 || indexLanguage >= kLanguageCount) indexLanguage = 0;
    return std::string(AllLanguages::listLangShort[static_cast<size_t>(indexLanguage)]) + "." + list;
}

FontLists LoadLanguageFonts(const std::filesystem::path& file) {
    const std::string origin = file.string();
    const std::string consequence = std::string("every language uses ") + kLastResort;
    std::unique_ptr<engine::ContentFile> read = engine::ContentFile::tryLoad(file, consequence);
    if (read && !read->root().isObject()) {
        read->root().warn("not a JSON object; " + consequence);
        // With the file dropped, no folders or lists are read, and each list below takes the
        // default font.
        read.reset();
    }
    std::vector<std::filesystem::path> folders;
    std::optional<engine::ContentNode> named;
    if (read) {
        if (std::optional<engine::ContentNode> paths = engine::readList(read->root(), "searchPaths"))
            for (size_t i = 0; i < paths->size(); ++i)
                if (paths->at(i).isText()) folders.emplace_back(paths->at(i).asText());
        named = read->root().find("lists");
        if (named && !named->isObject()) named.reset();
    }
    FontLists lists;
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        for (char list : {'A', 'B'}) {
            std::string name = FontListName(lang, list);
            lists[name] = ReadList(named ? named->find(name) : std::nullopt, folders, name, origin);
        }
    }
    return lists;
}

void DefineLanguageFonts(engine::FontLibrary& fonts, const std::filesystem::path& file) {
    FontLists lists = LoadLanguageFonts(file);
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        for (char list : {'A', 'B'}) {
            std::string name = FontListName(lang, list);
            std::vector<std::string> files;
            // The face is written even when it is 0, so an entry reads like "/fonts/x.ttf#0".
            for (const FontFile& f : lists[name]) files.push_back(f.path.string() + "#" + std::to_string(f.face));
            fonts.defineFontList(name, files);
        }
    }
}
