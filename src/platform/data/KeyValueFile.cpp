/*
 * Splits a text into lines and turns each into a key and an unescaped value, or into a message in
 * the error list. Parsing goes on after a bad line, so callers can use the good entries and still
 * report the rest. Loading reads the whole file first and hands it to the same parser.
 */
#include "platform/data/KeyValueFile.h"

#include <optional>

#include "platform/storage/AtomicFile.h"
#include "platform/text/Utf8.h"

namespace engine {
namespace {

// Dropping '\r' at the end lets files with Windows line breaks parse like the others.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Resolves the two escapes; nullopt (with the bad escape in `bad`) for any other.
std::optional<std::string> unescape(std::string_view raw, char& bad) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        // A zero stands for "nothing follows the backslash", which the caller reports with its own
        // message.
        char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
        if (next == 'n')
            out += '\n';
        else if (next == '\\')
            out += '\\';
        else {
            bad = next;
            return std::nullopt;
        }
        // Steps over the escaped character, so that in "\\\\n" the second backslash does not start
        // a new escape.
        ++i;
    }
    return out;
}

}  // namespace

KeyValueFile KeyValueFile::parse(std::string_view text, const std::string& source) {
    KeyValueFile file;
    // A leading UTF-8 byte order mark would otherwise become part of the first key.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNo = 0;
    auto skip = [&](const std::string& what) { file.errors.push_back(source + ":" + std::to_string(lineNo) + ": " + what); };
    while (!text.empty()) {
        ++lineNo;
        size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // The rest is advanced before any check, so every continue below still moves on to the
        // next line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Checked per line, so one badly encoded line does not reject the whole text.
        if (!isValidUtf8(raw)) {
            skip("not UTF-8; save the file as UTF-8");
            continue;
        }
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // The first '=' splits: "a = b = c" gives key "a" and value "b = c".
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            skip("expected 'name = text'");
            continue;
        }
        std::string_view key = trim(line.substr(0, eq));
        if (key.empty()) {
            skip("a name is missing before '='");
            continue;
        }
        char bad = 0;
        // Trimming comes before unescaping, so a line break written as an escape at the end of a
        // value survives.
        std::optional<std::string> value = unescape(trim(line.substr(eq + 1)), bad);
        if (!value) {
            skip(bad ? std::string("unknown escape '\\") + bad + "'; write \\\\ for a backslash"
                     : std::string("a lone '\\' ends the line; write \\\\ for a backslash"));
            continue;
        }
        // A repeated key is kept as another entry, in file order.
        file.lines.push_back({std::string(key), std::move(*value), lineNo});
    }
    return file;
}

KeyValueFile KeyValueFile::load(const std::filesystem::path& file) {
    std::optional<std::string> text = readWholeFile(file);
    if (!text) {
        KeyValueFile f;
        f.readable = false;
        f.errors.push_back(file.string() + ": cannot be read");
        return f;
    }
    return parse(*text, file.string());
}

}  // namespace engine
