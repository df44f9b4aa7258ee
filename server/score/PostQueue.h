#pragma once
// Group commit of score posts. Request threads hand their post in and wait;
// a writer thread takes everything queued, merges posts of the same player
// and stores the lot in one transaction, then wakes the waiters. The store
// says how many writers it can use at once (SQLite one, PostgreSQL several). A post is
// answered "Done" only after its transaction committed, so a crash never loses
// a post the client saw confirmed, and a burst of posts costs one commit.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "ScoreStore.h"

namespace scoreserver {

class PostQueue {
public:
    PostQueue(ScoreStore& store, size_t maxBatch = 512);
    ~PostQueue();  // stores what is queued, then stops the writer
    PostQueue(const PostQueue&) = delete;
    PostQueue& operator=(const PostQueue&) = delete;

    // True once stored; false when the store failed or the queue is closed.
    std::future<bool> submit(const ScoreTable& table, PlayerPost post);
    // Stores what is queued and refuses new posts.
    void close();
    // Changes whenever posts were stored.
    uint64_t generation() const { return generation_.load(std::memory_order_acquire); }

    // One post per player and table: scores kept at the maximum, results summed,
    // the latest name, avatar and country. Sorted by player, so concurrent
    // batches lock rows in the same order and never deadlock.
    struct Pending {
        const ScoreTable* table;
        PlayerPost post;
        std::promise<bool> done;
    };
    static std::vector<PlayerPost> merge(const ScoreTable& table, std::vector<Pending>& batch);

private:
    void run();
    void store(std::vector<Pending>& batch);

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
