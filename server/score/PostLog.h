#pragma once
// The files of the post log, in a folder beside the database: posts are
// written here before they are confirmed and deleted once the database holds
// them. The log is cut into segments, so that applied ones can be deleted
// while posts keep arriving. One writer at a time calls write(); release()
// may run beside it. A lock file keeps a second server out of the folder.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

#include "PostRecord.h"

namespace scoreserver {

class PostLog {
public:
    // Creates the folder when missing. Throws std::runtime_error for the operator.
    PostLog(std::filesystem::path folder, bool syncWrites);
    ~PostLog();
    PostLog(const PostLog&) = delete;
    PostLog& operator=(const PostLog&) = delete;

    struct Recovery {
        std::vector<LoggedPost> posts;  // every whole record numbered above `after`, in order
        uint64_t lostRecords = 0;       // damaged records numbered above `after`, told by the numbers around them
        uint64_t damagedBytes = 0;
    };
    // Reads every segment, skipping damaged records; a file with damage is
    // logged and kept aside for the operator. Segments of earlier servers
    // (unframed) are read too.
    Recovery recover(uint64_t after);
    // Deletes the recovered segments (their posts must be stored by now) and
    // opens a fresh one whose first post is `nextSeq`.
    void start(uint64_t nextSeq);
    // Appends records numbered up to `lastSeq`, to the disk as well when
    // syncWrites. False on failure, and the file is as before.
    bool write(std::string_view records, uint64_t lastSeq);
    // Deletes finished segments whose posts are all numbered `applied` or below.
    void release(uint64_t applied);

    static constexpr uint64_t kSegmentBytes = 64ull << 20;

private:
    void openSegment(uint64_t firstSeq);
    std::filesystem::path segmentPath(uint64_t firstSeq) const;
    bool undoWrite(const char* step);  // always false

    std::filesystem::path folder_;
    bool syncWrites_;
    int lockFd_ = -1;
    int fd_ = -1;
    std::filesystem::path path_;  // of the open segment
    uint64_t size_ = 0;
    struct Finished {
        std::filesystem::path file;
        uint64_t lastSeq;
    };
    std::mutex finishedMutex_;
    std::vector<Finished> finished_;
};

}  // namespace scoreserver
