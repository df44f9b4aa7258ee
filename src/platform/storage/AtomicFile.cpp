/*
 * Replaces files whole and reads them back. A write goes to a temporary file beside the target,
 * named after the writing process, and is renamed over the target only after its content has been
 * flushed; a failure before the rename leaves the target as it was. A process killed midway leaves
 * its temporary behind, and the clean-up recognises it by the same naming and asks the system
 * whether that pid still runs. Failures come back as return values, with a reason where the
 * function takes a string for it.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {
constexpr std::string_view kTemporaryMark = ".tmp.";

bool fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

std::optional<std::string> refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

// kill(pid, 0) answers EPERM for a live process of another user.
bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// The writer's pid when `name` is one of `path`'s temporary files.
std::optional<pid_t> temporaryWriter(std::string_view name, std::string_view prefix) {
    // What follows the prefix must be a positive number and nothing else: with the prefix
    // "a.tmp.", the name "a.tmp.4321" gives 4321, while "a.tmp.", "a.tmp.43x" and "a.tmp.-5" give
    // nothing. Zero or a negative number must not reach kill, which would take it for a group of
    // processes.
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view digits = name.substr(prefix.size());
    pid_t pid = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (ec != std::errc() || end != digits.data() + digits.size() || pid <= 0) return std::nullopt;
    return pid;
}

// The temporary shares the target's folder because rename cannot replace a file across file
// systems.
std::filesystem::path temporaryFileFor(const std::filesystem::path& path, pid_t pid) {
    std::filesystem::path tmp = path;
    tmp += std::string(kTemporaryMark) + std::to_string(pid);
    return tmp;
}
}  // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view content, std::string* error) {
    std::error_code ec;
    // The error code is not looked at: if the folder is still missing, the open below fails and
    // reports it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path tmp = temporaryFileFor(path, ::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail(error, "open " + tmp.string());
    const char* p = content.data();
    size_t left = content.size();
    // write may take only part of the data: if 4096 of 10000 bytes go, the next turn starts at the
    // remaining 5904. Empty content skips the loop and gives an empty file.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail(error, "write " + tmp.string());
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // This has to come before the rename, or a power loss could leave the new name pointing at
    // content that never reached the disk.
    if (::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(error, "fsync " + tmp.string());
    }
    ::close(fd);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return fail(error, "rename to " + path.string());
    }
    // The rename itself is an entry in the folder, which needs its own flush to survive a power
    // loss. The new content is already in place by now, so failing to open the folder does not
    // fail the write.
    std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

std::optional<std::string> readRegularFile(const std::filesystem::path& path, size_t maxBytes, std::string* error) {
    // O_NONBLOCK: opening a pipe with no writer would wait for one.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return refuse(error, std::string("cannot be opened: ") + std::strerror(errno));
    struct stat st {};
    // The check is made on the open descriptor, so the file examined is the one read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(error, "not a regular file");
    }
    auto tooLarge = [&](unsigned long long size) {
        return refuse(error, std::to_string(size) + " bytes, over the limit of " + std::to_string(maxBytes));
    };
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return tooLarge(static_cast<unsigned long long>(st.st_size));
    }
    std::string text;
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            std::string why = std::string("unreadable: ") + std::strerror(errno);
            ::close(fd);
            return refuse(error, why);
        }
        if (n == 0) break;
        text.append(chunk.data(), static_cast<size_t>(n));
        // The size from fstat is only a first check; counting here stops a growing file at most
        // one chunk past the limit.
        if (text.size() > maxBytes) {  // it grew while being read
            ::close(fd);
            return tooLarge(text.size());
        }
    }
    ::close(fd);
    return text;
}

int removeStaleTemporaries(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + std::string(kTemporaryMark);
    std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // Paths are collected first and removed after the walk, so the folder does not change under
    // the iterator. A folder that cannot be opened ends the loop at once and gives 0.
    std::vector<std::filesystem::path> stale;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::optional<pid_t> writer = temporaryWriter(it->path().filename().string(), prefix);
        if (writer && *writer != ::getpid() && !processRuns(*writer)) stale.push_back(it->path());
    }
    int removed = 0;
    for (const std::filesystem::path& p : stale) removed += std::filesystem::remove(p, ec) ? 1 : 0;
    return removed;
}

}  // namespace engine
