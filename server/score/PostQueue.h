#pragma once
// Group commit of score posts. Request threads hand their post in and wait;
// a writer thread takes everything queued, merges posts of the same player
// and stores the lot in one transaction, then wakes the waiters. The store
// says how many writers it can use at once (PostgreSQL several). A post is
// confirmed only after its transaction committed, so a crash never loses
// a post the client saw confirmed, and a burst of posts costs one commit.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "PostIntake.h"
#include "PostMerger.h"

namespace scoreserver {

class PostQueue : public PostIntake {
public:
    PostQueue(ScoreStore& store, size_t maxBatch = 512);
    ~PostQueue() override;  // stores what is queued, then stops the writer
    PostQueue(const PostQueue&) = delete;
    PostQueue& operator=(const PostQueue&) = delete;

    // True once stored; false when the store failed or the queue is closed.
    bool submit(const ScoreTable& table, PlayerPost post, std::string_view client) override;
    // A confirmed post is stored already: no wait.
    uint64_t settledGeneration() override { return generation_.load(std::memory_order_acquire); }
    uint64_t settledFor(std::string_view) override { return settledGeneration(); }
    void close() override;

private:
    struct Pending {
        const ScoreTable* table;
        PlayerPost post;
        std::promise<bool> done;
    };
    void run();
    void store(std::vector<Pending>& batch);
    std::vector<const PlayerPost*> storeTable(const TablePosts& t);
    void logStoreFailed(size_t posts, const std::exception& e) const;

    ScoreStore& store_;
    size_t maxBatch_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> queue_;
    bool closed_ = false;
    std::atomic<uint64_t> generation_ = 0;
    std::vector<std::thread> writers_;
};

}  // namespace scoreserver
