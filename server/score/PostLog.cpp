/*
 * Keeps numbered posts in segment files named after their first number. The calls go in order: the
 * constructor takes the folder's lock, recover() reads what an earlier run left, start() deletes
 * that and opens the first segment, and then write() appends while release() deletes. The open
 * file, its path and its size belong to the writer alone; the list of finished segments is shared
 * with release() and guarded by a mutex.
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
#include <optional>
#include <sstream>
#include <stdexcept>

#include "ServerLog.h"

namespace scoreserver {

namespace {
constexpr std::string_view kPrefix = "posts-";
constexpr std::string_view kSuffix = ".rec";          // framed records
constexpr std::string_view kUnframedSuffix = ".log";  // written by earlier servers
// Enough for the largest uint64_t, 18446744073709551615, so padded names all have the same length.
constexpr size_t kDigits = 20;

struct Segment {
    std::filesystem::path file;
    uint64_t firstSeq;
    bool framed;
};

// Nothing for names of another form, such as the lock file or the ".damaged" copies, whose names
// are too long. One length check serves both suffixes because they are equally long.
std::optional<Segment> segmentOf(const std::filesystem::path& p) {
    std::string name = p.filename().string();
    if (name.size() != kPrefix.size() + kDigits + kSuffix.size() || !name.starts_with(kPrefix)) return {};
    const bool framed = name.ends_with(kSuffix);
    if (!framed && !name.ends_with(kUnframedSuffix)) return {};
    std::string_view digits = std::string_view(name).substr(kPrefix.size(), kDigits);
    uint64_t first = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return {};
        first = first * 10 + static_cast<uint64_t>(c - '0');
    }
    return Segment{p, first, framed};
}

// Sorted by first number, since a directory is listed in no fixed order and recover() takes the
// following entry as the place where a segment ended.
std::vector<Segment> segments(const std::filesystem::path& folder) {
    std::vector<Segment> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file())
            if (auto s = segmentOf(e.path())) out.push_back(*s);
    std::sort(out.begin(), out.end(), [](const Segment& a, const Segment& b) { return a.firstSeq < b.firstSeq; });
    return out;
}

// Numbers from `from` up to `to` (not included) that lie above `after`.
uint64_t numbersAbove(uint64_t after, uint64_t from, uint64_t to) {
    // With after = 10, from = 8 and to = 14, counting starts at 11 and gives 3: the numbers 11, 12
    // and 13.
    from = std::max(from, after + 1);
    return to > from ? to - from : 0;
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Syncing a file does not cover its entry in the folder, so a new segment could be gone after a
// power cut without this.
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
    // The lock belongs to the open descriptor, which stays open as long as the object lives. The
    // kernel drops it when the process ends, so a lock file left by a crash blocks nobody.
    lockFd_ = ::open((folder_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ < 0 || ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        // Read before close(), which may change errno.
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
    return folder_ / fmt::format("{}{:020}{}", kPrefix, firstSeq, kSuffix);
}

PostLog::Recovery PostLog::recover(uint64_t after) {
    Recovery out;
    const std::vector<Segment> all = segments(folder_);
    for (size_t i = 0; i < all.size(); ++i) {
        const Segment& segment = all[i];
        const std::string bytes = readAll(segment.file);
        SegmentRead read = segment.framed ? readSegment(bytes) : readUnframedSegment(bytes);
        if (read.unknownTables > 0)
            spdlog::warn("event=post_log_unknown_table file={} records={}", logValue(segment.file.string()),
                         read.unknownTables);
        // Posts are numbered one by one, so a gap in the numbers is the damaged records in it.
        uint64_t expected = segment.firstSeq, lost = 0;
        // In a segment starting at 5 that holds 5, 6 and 9, with after = 6, the jump to 9 adds 2
        // lost numbers, 7 and 8, and only 9 is returned.
        for (LoggedPost& p : read.posts) {
            lost += numbersAbove(after, expected, p.seq);
            // The maximum keeps a repeated number from moving the expected one backwards.
            expected = std::max(expected, p.seq + 1);
            if (p.seq > after) out.posts.push_back(std::move(p));
        }
        // Damage that touches the end of the file may hide records that no later number in this
        // file reveals.
        const bool damagedEnd = !read.damage.empty() && read.damage.back().offset + read.damage.back().bytes == bytes.size();
        // The next segment starts where this one ended; the last one's end may be a write cut short
        // by a crash, which was never confirmed and is not counted.
        if (damagedEnd && i + 1 < all.size()) lost += numbersAbove(after, expected, all[i + 1].firstSeq);
        // Gaps count as lost only in a file that has damage.
        if (read.damage.empty()) continue;
        uint64_t damagedBytes = 0;
        for (const Damage& d : read.damage) damagedBytes += d.bytes;
        out.lostRecords += lost;
        out.damagedBytes += damagedBytes;
        auto aside = segment.file;
        aside += ".damaged";
        std::error_code ec;
        // Copied rather than moved, so the segment can be read again if the server stops before
        // start(). Overwriting lets such a second recovery replace its own earlier copy.
        std::filesystem::copy_file(segment.file, aside, std::filesystem::copy_options::overwrite_existing, ec);
        spdlog::warn("event=post_log_damaged file={} damaged_places={} damaged_bytes={} lost_records={} kept_as={}",
                     logValue(segment.file.string()), read.damage.size(), damagedBytes, lost, logValue(aside.string()));
    }
    return out;
}

void PostLog::start(uint64_t nextSeq) {
    // Deleting comes before opening, or the loop would take the new segment with it. The
    // ".damaged" copies are no segments and stay.
    for (const Segment& s : segments(folder_)) std::filesystem::remove(s.file);
    openSegment(nextSeq);
}

// The members change only after the last step that can throw, so on failure the old segment stays
// open and usable.
void PostLog::openSegment(uint64_t firstSeq) {
    auto path = segmentPath(firstSeq);
    // O_APPEND makes the next write land at the new end after undoWrite() has shortened the file.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create the post log " + path.string() + ": " + std::strerror(errno));
    if (syncWrites_) syncFolder(folder_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    path_ = path;
    size_ = 0;
}

// size_ grows only once all the records are written, and synced if asked for, so until then it
// marks the length to cut back to.
bool PostLog::write(std::string_view records, uint64_t lastSeq) {
    std::string_view rest = records;
    while (!rest.empty()) {
        ssize_t n = ::write(fd_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return undoWrite("write");
        // A write may take only part of the bytes; the loop goes on with the rest.
        rest.remove_prefix(static_cast<size_t>(n));
    }
    if (syncWrites_ && ::fdatasync(fd_) != 0) return undoWrite("sync");
    size_ += records.size();
    // The records that cross the limit stay whole in the old segment, which may thus be somewhat
    // larger than kSegmentBytes.
    if (size_ >= kSegmentBytes) {
        auto full = path_;
        try {
            openSegment(lastSeq + 1);
        } catch (const std::exception& e) {  // the full segment simply grows on
            spdlog::error("event=post_log_rotate_failed error={}", logValue(e.what()));
            // The posts themselves are written, so this is a success. size_ is still at the limit,
            // so the next write tries to rotate again.
            return true;
        }
        std::lock_guard lock(finishedMutex_);
        // Listed only after the new segment is open, so release() never deletes the file being
        // written.
        finished_.push_back({full, lastSeq});
    }
    return true;
}

bool PostLog::undoWrite(const char* step) {
    // Logged first, because ftruncate() may replace errno.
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
    // Segments still needed move to the front. With applied = 200, one ending at 150 is deleted
    // and one ending at 260 stays.
    auto done = std::partition(finished_.begin(), finished_.end(), [&](const Finished& f) { return f.lastSeq > applied; });
    for (auto it = done; it != finished_.end(); ++it) {
        std::error_code ec;
        std::filesystem::remove(it->file, ec);
        if (ec) spdlog::warn("event=post_log_delete_failed file={} error={}", logValue(it->file.string()), logValue(ec.message()));
    }
    finished_.erase(done, finished_.end());
}

}  // namespace scoreserver
