#pragma once
// The shipped settings file (quindle-rooms.json), built in for --help.
#include <string_view>

namespace rooms {

std::string_view shippedSettingsText();

}  // namespace rooms
