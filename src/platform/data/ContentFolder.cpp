/*
 * Finds the content folder on the first request and keeps it in one function-local static that the
 * setter and the lookups share. With nothing set, contentFolder() takes the executable's path,
 * tries the candidates and stores the result, so later calls do not touch the file system. Setting
 * an empty path clears the stored folder, and the next request searches again.
 */
#include "platform/data/ContentFolder.h"

#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

std::optional<std::filesystem::path>& chosen() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::string listed(const std::vector<std::filesystem::path>& folders) {
    std::string text;
    for (const auto& f : folders) text += (text.empty() ? "" : ", ") + f.string();
    return text;
}

}  // namespace

std::vector<std::filesystem::path> contentFolderCandidates(const std::filesystem::path& executable) {
    const std::filesystem::path dir = executable.parent_path();
    // For /usr/bin/game the first candidate is /usr/bin/content and this one is
    // /usr/share/game/content.
    const std::filesystem::path installed = dir.parent_path() / "share" / executable.filename() / "content";
    return {dir / "content", installed.lexically_normal()};
}

std::optional<std::filesystem::path> findContentFolder(const std::filesystem::path& executable) {
    std::error_code ec;
    for (const auto& folder : contentFolderCandidates(executable))
        if (std::filesystem::is_directory(folder, ec)) return folder;
    return std::nullopt;
}

std::filesystem::path runningExecutable() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

void setContentFolder(std::filesystem::path folder) {
    if (folder.empty())
        chosen().reset();
    else
        chosen() = std::move(folder);
}

// The reference points into the shared optional, so do not hold it across a call to
// setContentFolder().
const std::filesystem::path& contentFolder() {
    if (!chosen()) {
        const std::filesystem::path exe = runningExecutable();
        if (std::optional<std::filesystem::path> found = findContentFolder(exe)) {
            chosen() = *found;
        } else {
            logError("no content folder: none of {} exists; pass the folder with --content-dir",
                     listed(contentFolderCandidates(exe)));
            // Storing the fallback is what keeps the error from being logged again on the next
            // call.
            chosen() = std::filesystem::path("content");
        }
    }
    return *chosen();
}

std::filesystem::path contentPath(std::string_view relative) { return contentFolder() / relative; }

}  // namespace engine
