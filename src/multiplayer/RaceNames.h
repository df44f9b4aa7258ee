#pragma once
// Names that travel between the players (the player's online name, the room's).
#include <optional>
#include <string>
#include <string_view>

// A name another player sent, as it may be shown: 1 to race::kMaxNameBytes bytes
// of well-formed UTF-8 without control characters; nothing otherwise.
std::optional<std::string> ShownName(std::string_view text);
