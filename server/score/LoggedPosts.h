#pragma once
// Posts confirmed once they are in the post log, and stored behind in large
// batches by one applying thread: a commit then holds thousands of posts
// rather than the few that wait at one moment. A writing thread puts the
// posts that arrived while it wrote the last ones into the log in one write. A list waits until the posts confirmed to its client
// before it are stored, so a player always finds the score just posted, and
// lists of everyone else are not held up by the posts pouring in. At the start, the
// log is replayed from where the store says it was applied; on close,
// everything logged is stored.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "FutexFlag.h"
#include "LoggedStore.h"
#include "PostIntake.h"
#include "PostLog.h"

namespace scoreserver {

class LoggedPosts : public PostIntake {
public:
    // Replays the log before it returns. Throws std::runtime_error for the operator.
    // A list waits at most `maxListWait` for a store that fails; it shows what is stored then.
    explicit LoggedPosts(LoggedStore& store, std::chrono::milliseconds maxListWait = std::chrono::seconds(2));
    ~LoggedPosts() override;

    bool submit(const ScoreTable& table, PlayerPost post, std::string_view client) override;
    uint64_t settledGeneration() override;
    uint64_t settledFor(std::string_view client) override;
    void close() override;

    // Confirmed posts not stored yet; beyond this, posts wait for the store.
    static constexpr size_t kMaxUnstored = 50'000;
    static constexpr size_t kMaxBatch = 20'000;

private:
    // Posts that share one write to the log. Their threads wait for `done`
    // alone, so finishing a write wakes them without a lock.
    struct Write {
        std::string records;
        std::vector<LoggedPost> posts;
        std::vector<std::string> clients;  // of each post
        uint64_t lastSeq = 0;
        bool ok = false;
        FutexFlag done;
    };
    void writeEach();
    void finish(Write& w, bool ok, bool broken);
    void waitStored(uint64_t seq);
    void run();
    bool store(std::vector<LoggedPost>& batch);

    LoggedStore& store_;
    std::chrono::milliseconds maxListWait_;
    PostLog log_;
    std::mutex mutex_;
    std::condition_variable toWrite_, toStore_, stored_, room_;
    std::shared_ptr<Write> filling_ = std::make_shared<Write>();
    bool closed_ = false;
    bool broken_ = false;   // the log file cannot be trusted: posts are refused
    uint64_t lastSeq_ = 0;  // numbered so far
    size_t unstored_ = 0;   // numbered, not stored nor refused
    int listWaiting_ = 0;   // lists waiting for posts to be stored: no gathering then
    // Each client's last confirmed post while it is not stored yet. A lock of its own, so
    // that lists never queue behind the posts for the main one.
    std::mutex clientsMutex_;
    std::unordered_map<std::string, uint64_t> unstoredByClient_;
    std::deque<LoggedPost> queue_;  // written, not stored
    std::atomic<uint64_t> writtenSeq_ = 0, storedSeq_ = 0, generation_ = 0;
    std::thread writer_, applier_;
};

}  // namespace scoreserver
