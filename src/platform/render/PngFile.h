#pragma once
// Pictures as PNG files (screenshots).
#include <filesystem>

#include "platform/render/Picture.h"

namespace engine {

// Writes the picture atomically; false (with one log line) on an empty picture or a write error.
bool writePng(const Picture& picture, const std::filesystem::path& path);

}  // namespace engine
