#pragma once
// Line numbers for a JSON text: the parser reports byte offsets and forgets
// where values came from, but a content author needs "file:line".
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class JsonLines {
public:
    explicit JsonLines(std::string_view text);

    // 1-based line of a byte offset.
    int lineOfOffset(size_t offset) const;
    // 1-based line where the value at a JSON pointer ("/objects/3/kind") starts;
    // the line of the nearest recorded ancestor when that value was not seen.
    int lineOf(std::string_view pointer) const;

private:
    void scan(std::string_view text);

    std::string_view text_;
    std::unordered_map<std::string, int> lines_;
};

}  // namespace engine
