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

// The content of a plain file of at most `maxBytes`; nothing, with the reason
// in `error`, for anything else: missing, a device, a pipe, a folder, larger,
// unreadable. Never blocks on a pipe and never reads past `maxBytes`.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, size_t maxBytes,
                                           std::string* error = nullptr);

// Removes the temporary files of `path` whose writer no longer runs (a process
// killed mid-write leaves its own behind); how many went.
int removeStaleTemporaries(const std::filesystem::path& path);

}  // namespace engine
