/*
 * Walks a JSON text once, without checking that it is valid, and records the line where values
 * start under their JSON pointers. A stack holds one level per open container, while a single
 * pointer string is cut back and extended as the walk moves on. Pointer lookups use the finished
 * map, but offset lookups count newlines in the viewed text, so that text must outlive the object.
 */
#include "platform/data/JsonLines.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Level {
    bool isArray = false;
    int index = -1;          // next array element
    std::string key;         // current member of an object
    size_t pointerLength = 0;  // length of the pointer of this container
};

// Escapes a member name as a JSON pointer token.
void appendToken(std::string& pointer, std::string_view token) {
    // The name a/b becomes /a~1b, so a slash inside a name is not taken for a level when lineOf()
    // cuts at the last slash.
    pointer += '/';
    for (char c : token) {
        if (c == '~') pointer += "~0";
        else if (c == '/') pointer += "~1";
        else pointer += c;
    }
}

}  // namespace

JsonLines::JsonLines(std::string_view text) : text_(text) { scan(text); }

int JsonLines::lineOfOffset(size_t offset) const {
    // An offset past the end counts as the end, which gives the last line.
    offset = std::min(offset, text_.size());
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

int JsonLines::lineOf(std::string_view pointer) const {
    std::string p(pointer);
    while (true) {
        if (auto it = lines_.find(p); it != lines_.end()) return it->second;
        // Climbs one level per turn: /objects/3/kind, /objects/3, /objects, then the empty pointer
        // of the root.
        size_t cut = p.rfind('/');
        if (cut == std::string::npos) return 1;
        p.resize(cut);
    }
}

void JsonLines::scan(std::string_view text) {
    std::vector<Level> stack;
    std::string pointer;
    int line = 1;
    bool expectKey = false;
    std::string lastString;

    // Called where a value starts: records its pointer and line.
    auto valueStarts = [&]() {
        if (stack.empty()) {
            lines_.emplace("", line);
            return;
        }
        Level& top = stack.back();
        // Drops what an earlier sibling left behind: after /a/0/x, the array at /a cuts back to /a
        // and its next element becomes /a/1.
        pointer.resize(top.pointerLength);
        if (top.isArray) appendToken(pointer, std::to_string(++top.index));
        else appendToken(pointer, top.key);
        // emplace keeps the first line when an object repeats a name.
        lines_.emplace(pointer, line);
    };

    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == ',') {
            if (c == ',' && !stack.empty() && !stack.back().isArray) expectKey = true;
            continue;
        }
        if (c == ':') continue;
        if (c == '"') {
            lastString.clear();
            size_t j = i + 1;
            for (; j < text.size() && text[j] != '"'; ++j) {
                // Steps over the backslash so that an escaped quote does not end the string.
                if (text[j] == '\\' && j + 1 < text.size()) ++j;
                if (text[j] == '\n') ++line;
                lastString += text[j];
            }
            if (expectKey) {
                // expectKey is true only while an object is on top of the stack, so back() is
                // valid here.
                stack.back().key = lastString;
                expectKey = false;
            } else {
                valueStarts();
            }
            i = j;
            continue;
        }
        if (c == '{' || c == '[') {
            valueStarts();
            Level level;
            level.isArray = c == '[';
            level.pointerLength = pointer.size();
            stack.push_back(level);
            expectKey = !level.isArray;
            continue;
        }
        if (c == '}' || c == ']') {
            if (!stack.empty()) stack.pop_back();
            expectKey = false;
            continue;
        }
        // A bare literal or number: skip to its end.
        valueStarts();
        while (i + 1 < text.size() && std::string_view(" \t\r\n,]}").find(text[i + 1]) == std::string_view::npos) ++i;
    }
}

}  // namespace engine
