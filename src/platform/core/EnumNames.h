#pragma once
// Value names of an enum whose values run 0, 1, 2, ... in declaration order, for
// data and automation that name them ("play", "over"). A type opts in with
//   template <> struct engine::EnumNames<Colour> {
//       static constexpr std::array<std::string_view, 2> names{"red", "green"};
//   };
#include <optional>
#include <string_view>

namespace engine {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires { EnumNames<E>::names; };

// The value's name; empty for a value outside the table.
template <NamedEnum E>
constexpr std::string_view enumName(E value) {
    auto i = static_cast<std::size_t>(value);
    return i < EnumNames<E>::names.size() ? EnumNames<E>::names[i] : std::string_view{};
}

template <NamedEnum E>
constexpr std::optional<E> enumFromName(std::string_view name) {
    for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i)
        if (EnumNames<E>::names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace engine
