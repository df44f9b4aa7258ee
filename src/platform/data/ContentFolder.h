#pragma once
// Where the program's data files are, found at run time so that a built or
// installed program runs from anywhere: the folder set at start-up (the game's
// --content-dir), else "content" beside the executable, else the installed
// data folder <prefix>/share/<program>/content beside <prefix>/bin.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The folders tried for an executable, in order.
std::vector<std::filesystem::path> contentFolderCandidates(const std::filesystem::path& executable);
// The first candidate that is a folder; none when there is none.
std::optional<std::filesystem::path> findContentFolder(const std::filesystem::path& executable);
// The running program's own file (/proc/self/exe).
std::filesystem::path runningExecutable();

// Overrides the search (an empty path goes back to searching).
void setContentFolder(std::filesystem::path folder);
// The folder set, else the one found for the running program; when there is
// none, an error names the folders tried (once) and the relative "content" is used.
const std::filesystem::path& contentFolder();
// contentFolder() / relative, e.g. contentPath("hero/tuning.json").
std::filesystem::path contentPath(std::string_view relative);

}  // namespace engine
