/*
 * Keeps posts in append-only segment files, each named after the first number it may hold. The
 * calls have an order: the constructor locks the folder, recover() reads what an earlier run left,
 * start() deletes that and opens a fresh segment, then write() appends and release() deletes
 * segments the store has caught up with. write() uses fd_, path_ and size_ without a lock, so its
 * callers must take turns. Only the list of finished segments is shared with release(), under
 * finishedMutex_.
 */
#include "PostLog.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ServerLog.h"

namespace scoreserver {

namespace {
constexpr std::string_view kPrefix = "posts-";
constexpr std::string_view kSuffix = ".log";

bool isSegment(const std::filesystem::path& p) {
    std::string name = p.filename().string();
    // Must be longer than prefix and suffix together, so "posts-.log" is no segment. Copies ending
    // in ".damaged" do not match either and are not replayed.
    return name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) && name.ends_with(kSuffix);
}

// Segment names sort by their first number: it is written with leading zeros.
std::vector<std::filesystem::path> segments(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file() && isSegment(e.path())) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A new file's name lives in its folder, so syncing the file alone might not keep it through a
// power cut.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

PostLog::PostLog(std::filesystem::path folder, bool syncWrites) : folder_(std::move(folder)), syncWrites_(syncWrites) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) throw std::runtime_error("cannot create the post log folder " + folder_.string() + ": " + ec.message());
    lockFd_ = ::open((folder_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Does not wait: a second server fails at once. The lock lasts as long as the descriptor, so a
    // crash releases it too.
    if (lockFd_ < 0 || ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        // Copied before close(), which may change errno.
        std::string why = std::strerror(errno);
        if (lockFd_ >= 0) ::close(lockFd_);
        throw std::runtime_error("the post log " + folder_.string() + " is in use by another quindle-server (" + why +
                                 "); run one server per SQLite database");
    }
}

PostLog::~PostLog() {
    if (fd_ >= 0) ::close(fd_);
    ::close(lockFd_);
}

std::filesystem::path PostLog::segmentPath(uint64_t firstSeq) const {
    // Twenty digits fit the largest uint64_t. Without the zeros, 10 would sort before 9 and
    // recover() would read segments out of order.
    return folder_ / fmt::format("{}{:020}{}", kPrefix, firstSeq, kSuffix);
}

// Returns the posts in file order, which LoggedPosts relies on when it takes the last one's number
// as the highest. No segment is deleted here, so a failed replay can be repeated at the next
// start.
std::vector<LoggedPost> PostLog::recover(uint64_t after) {
    std::vector<LoggedPost> posts;
    for (const auto& file : segments(folder_)) {
        std::string bytes = readAll(file);
        std::string_view rest = bytes;
        while (!rest.empty()) {
            RecordRead r = readRecord(rest);
            // No further record can be read from this file; the later segments are still read.
            if (r.bytes == 0) break;
            rest.remove_prefix(r.bytes);
            if (r.unknownTable) spdlog::warn("event=post_log_unknown_table file={}", logValue(file.string()));
            // The store already holds posts up to `after`: with 120, post 120 is skipped and 121
            // kept.
            if (r.post && r.post->seq > after) posts.push_back(std::move(*r.post));
        }
        if (rest.empty()) continue;
        // A crash in the middle of a write cuts the last record; no post in it was confirmed.
        auto aside = file;
        aside += ".damaged";
        std::error_code ec;
        // start() deletes the segment itself, so the copy is what remains of the unread bytes.
        std::filesystem::copy_file(file, aside, std::filesystem::copy_options::overwrite_existing, ec);
        spdlog::warn("event=post_log_damaged file={} unread_bytes={} kept_as={}", logValue(file.string()), rest.size(),
                     logValue(aside.string()));
    }
    return posts;
}

// Call only once everything from recover() is stored, because this deletes every old segment.
void PostLog::start(uint64_t nextSeq) {
    for (const auto& file : segments(folder_)) std::filesystem::remove(file);
    openSegment(nextSeq);
}

// Opens the new file before giving up the old one. If that throws, fd_, path_ and size_ still
// describe the old segment, and write() can go on with it.
void PostLog::openSegment(uint64_t firstSeq) {
    auto path = segmentPath(firstSeq);
    // O_APPEND puts each write at the current end of the file, also after undoWrite() has
    // shortened it.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create the post log " + path.string() + ": " + std::strerror(errno));
    if (syncWrites_) syncFolder(folder_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    path_ = path;
    size_ = 0;
}

// All or nothing: true means every record is in the file, and synced if syncWrites_ is set; false
// means none of them stayed.
bool PostLog::write(std::string_view records, uint64_t lastSeq) {
    std::string_view rest = records;
    while (!rest.empty()) {
        // May take only part of the bytes, hence the loop.
        ssize_t n = ::write(fd_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return undoWrite("write");
        rest.remove_prefix(static_cast<size_t>(n));
    }
    if (syncWrites_ && ::fdatasync(fd_) != 0) return undoWrite("sync");
    // Moved only after write and sync succeeded, so size_ marks the end of the last good record,
    // where undoWrite() cuts.
    size_ += records.size();
    if (size_ >= kSegmentBytes) {
        auto full = path_;
        try {
            openSegment(lastSeq + 1);
        } catch (const std::exception& e) {  // the full segment simply grows on
            spdlog::error("event=post_log_rotate_failed error={}", logValue(e.what()));
            // The records are written, so this is still a success. size_ stays over the limit, so
            // the next write tries to rotate again.
            return true;
        }
        std::lock_guard lock(finishedMutex_);
        // Listed only once a new segment is open, so release() cannot delete the one in use.
        finished_.push_back({full, lastSeq});
    }
    return true;
}

// If 100 of 300 bytes went in after size_ 4096, the file is cut back to 4096. A failed cut throws
// instead of returning false, and LoggedPosts then refuses all further posts.
bool PostLog::undoWrite(const char* step) {
    spdlog::error("event=post_log_{}_failed file={} error={}", step, logValue(path_.string()), logValue(std::strerror(errno)));
    // These posts are refused, so none of their bytes may stay: a retry would count them twice,
    // and a later record must never follow a torn one.
    if (::ftruncate(fd_, static_cast<off_t>(size_)) != 0)
        throw std::runtime_error("cannot cut a failed write from the post log " + path_.string() + ": " +
                                 std::strerror(errno));
    return false;
}

void PostLog::release(uint64_t applied) {
    std::lock_guard lock(finishedMutex_);
    // Moves the segments still needed to the front. With `applied` at 500, segments ending at 300
    // and 500 go and one ending at 800 stays.
    auto done = std::partition(finished_.begin(), finished_.end(), [&](const Finished& f) { return f.lastSeq > applied; });
    for (auto it = done; it != finished_.end(); ++it) {
        std::error_code ec;
        std::filesystem::remove(it->file, ec);
        if (ec) spdlog::warn("event=post_log_delete_failed file={} error={}", logValue(it->file.string()), logValue(ec.message()));
    }
    // Also forgets files that could not be deleted; the next start() removes them, and recover()
    // skips their posts as already applied.
    finished_.erase(done, finished_.end());
}

}  // namespace scoreserver
