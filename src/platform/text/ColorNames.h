#pragma once
// The colour names that text markup understands (<color=lime>), plus #RRGGBB
// and #RRGGBBAA values.
#include <optional>
#include <string_view>

#include "platform/math/Vec.h"

namespace engine {

// Case-insensitive; nullopt for a name it does not know.
std::optional<Color> namedColor(std::string_view name);
// "#RRGGBB" or "#RRGGBBAA"; nullopt for anything else.
std::optional<Color> hexColor(std::string_view value);

}  // namespace engine
