#pragma once
// The argument of a named operation: none, a bool, an int, a float or a text.
#include <optional>
#include <string>
#include <variant>

namespace engine {

using Value = std::variant<std::monostate, bool, int, float, std::string>;

// Conversions used when data binds an operation to a fixed argument; a text
// that does not parse as the wanted type gives nullopt.
std::optional<int> valueAsInt(const Value& v);
std::optional<float> valueAsFloat(const Value& v);
std::optional<bool> valueAsBool(const Value& v);
std::string valueAsText(const Value& v);

}  // namespace engine
