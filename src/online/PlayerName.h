#pragma once
// A player name from a top list as the pages show it: other players choose
// these, so broken UTF-8 and control characters go, and a long name is cut
// (with an ellipsis) before it can crowd its row. Shown with markup off.
#include <string>
#include <string_view>

// `maxChars` characters at most, the ellipsis after them; by default the tuning's playerNameMaxChars.
std::string PlayerNameShown(std::string_view name, size_t maxChars);
std::string PlayerNameShown(std::string_view name);
