#pragma once
// A UTF-8 text of "name = value" lines, the form of the translation files and of
// the settings file. Blank lines and lines starting with '#' are skipped; a value
// may hold "\n" (a line break) and "\\" (a backslash). Every entry keeps its
// line number so that a message can point at it.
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
    std::vector<KeyValueLine> lines;
    std::string error;  // empty when the whole text was read; else "source:line: what is wrong"

    bool ok() const { return error.empty(); }

    // `source` names the text in messages (usually its path).
    static KeyValueFile parse(std::string_view text, const std::string& source);
    static KeyValueFile load(const std::filesystem::path& file);
};

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view text);

}  // namespace engine
