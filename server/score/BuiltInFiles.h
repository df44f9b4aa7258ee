#pragma once
// The catalogue and remote settings shipped with the server, used when the
// settings name no file of the operator's.
#include <string_view>

namespace scoreserver {

std::string_view builtInCatalogue();
std::string_view builtInRemoteSettings();

}  // namespace scoreserver
