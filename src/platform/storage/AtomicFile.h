#pragma once
// Durable whole-file writes: a temporary file, fsync, rename, fsync of the folder.
// A reader sees either the old content or the new one, never a mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool writeFileAtomically(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace engine
