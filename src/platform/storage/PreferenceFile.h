#pragma once
// The text of a preference file, {"format": 1, "values": {KEY: {"i"|"f"|"s": VALUE}}},
// read strictly or, when damaged, salvaged entry by entry. Nothing here throws.
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine::preference_file {

constexpr int kFormat = 1;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Reading {
    Values values;       // every entry that reads, even from a damaged text
    int format = 0;      // the format the text names; 0 when it names none
    std::string damage;  // why the text does not read as a whole; empty when it does
    int unknown = 0;     // entries of a newer format this one does not know, left out
};

Reading read(std::string_view text);
std::string write(const Values& values);

}  // namespace engine::preference_file
