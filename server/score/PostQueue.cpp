/*
 * Passes posts from request threads through a mutex-guarded queue to writer threads. submit()
 * queues a post with a promise and blocks on its future; run() takes a batch, and store() merges
 * it, writes it table by table and answers the promises. After close() new posts are turned away,
 * but queued ones are still stored before the writers end.
 */
#include "PostQueue.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>

#include "PostMerger.h"
#include "ServerLog.h"

namespace scoreserver {

// Both minimums matter: a batch size of 0 would take nothing and loop forever, and without a
// writer submit() would never return.
PostQueue::PostQueue(ScoreStore& store, size_t maxBatch) : store_(store), maxBatch_(std::max<size_t>(maxBatch, 1)) {
    for (int i = 0; i < std::max(store.concurrentWriters(), 1); ++i) writers_.emplace_back([this] { run(); });
}

PostQueue::~PostQueue() {
    close();
    for (std::thread& w : writers_) w.join();
}

bool PostQueue::submit(const ScoreTable& table, PlayerPost post) {
    std::promise<bool> done;
    std::future<bool> result = done.get_future();
    {
        std::lock_guard lock(mutex_);
        if (closed_) return false;
        queue_.push_back({&table, std::move(post), std::move(done)});
        wake_.notify_one();
    }
    // Waits outside the lock, or no writer could take the post.
    return result.get();
}

void PostQueue::close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    wake_.notify_all();
}

void PostQueue::run() {
    std::vector<Pending> batch;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return closed_ || !queue_.empty(); });
            if (queue_.empty()) return;  // closed and drained
            size_t n = std::min(queue_.size(), maxBatch_);
            for (size_t i = 0; i < n; ++i) {
                batch.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        // Runs with the mutex released, so posts can queue up for the next batch meanwhile.
        store(batch);
        batch.clear();
    }
}

void PostQueue::store(std::vector<Pending>& batch) {
    const auto begin = std::chrono::steady_clock::now();
    PostMerger merger;
    for (const Pending& p : batch) merger.add(*p.table, p.post);
    std::vector<const ScoreTable*> failed;
    for (const TablePosts& t : merger.take()) {
        try {
            store_.applyPosts(*t.table, t.posts);
        } catch (const std::exception& e) {
            spdlog::error("event=store_failed engine={} posts={} error={}", store_.engineName(), t.posts.size(),
                          logValue(e.what()));
            // Only the posts for this table are answered false; the other tables of the batch are
            // still stored.
            failed.push_back(t.table);
        }
    }
    // Raised before the promises are set, so a thread whose submit() returned true reads a
    // generation that already counts its batch.
    generation_.fetch_add(1, std::memory_order_release);
    for (Pending& p : batch) p.done.set_value(std::find(failed.begin(), failed.end(), p.table) == failed.end());
    spdlog::debug("event=posts_stored posts={} micros={}", batch.size(),
                  std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin).count());
}

}  // namespace scoreserver
