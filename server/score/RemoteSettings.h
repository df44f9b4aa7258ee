#pragma once
// The game's remote settings (ad networks and patterns, the more-games link,
// the promoted games), served as one JSON object. The operator's file is
// checked at start: known keys with the right kinds, promoted-game items as
// JSON objects with http/https "icon" and "url".
#include <optional>
#include <string>
#include <string_view>

namespace scoreserver {

// The compact JSON text to serve; nothing (and `why`) for a file the game could not use.
std::optional<std::string> loadRemoteSettings(std::string_view json, std::string* why);

}  // namespace scoreserver
