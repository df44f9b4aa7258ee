#pragma once
// A UTF-8 text of "name = value" lines, the form of the translation files.
// Blank lines and lines starting with '#' are skipped; a value may hold "\n" (a
// line break) and "\\" (a backslash). A damaged line is left out and reported,
// so one typo costs one entry, not the whole file. Every entry keeps its line
// number so that a message can point at it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct KeyValueLine {
    std::string key;
    std::string value;
    int line = 0;
};

struct KeyValueFile {
    std::vector<KeyValueLine> lines;       // the good lines
    std::vector<std::string> errors;       // "source:line: what is wrong", one per line left out
    bool readable = true;                  // false when the file itself could not be read

    bool ok() const { return readable && errors.empty(); }

    // `source` names the text in messages (usually its path).
    static KeyValueFile parse(std::string_view text, const std::string& source);
    static KeyValueFile load(const std::filesystem::path& file);
};

}  // namespace engine
