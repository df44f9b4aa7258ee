/*
 * Request threads queue a post with a promise and block on its future; writer threads take
 * batches, merge them, store them table by table and then fulfil the promises. The mutex guards
 * the queue and the closed flag, and is not held while storing, so new posts collect into the next
 * batch meanwhile. Closing stops new posts, but the writers leave only once the queue is empty.
 */
#include "PostQueue.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "PostMerger.h"
#include "ServerLog.h"

namespace scoreserver {

// At least 1, since with 0 a writer would take nothing and spin on a queue that never empties.
PostQueue::PostQueue(ScoreStore& store, size_t maxBatch) : store_(store), maxBatch_(std::max<size_t>(maxBatch, 1)) {
    // The threads use the other members at once, so writers_ must stay the last member declared in
    // the class.
    for (int i = 0; i < std::max(store.concurrentWriters(), 1); ++i) writers_.emplace_back([this] { run(); });
}

PostQueue::~PostQueue() {
    close();
    for (std::thread& w : writers_) w.join();
}

bool PostQueue::submit(const ScoreTable& table, PlayerPost post, std::string_view) {
    std::promise<bool> done;
    std::future<bool> result = done.get_future();
    {
        std::lock_guard lock(mutex_);
        if (closed_) return false;
        queue_.push_back({&table, std::move(post), std::move(done)});
        wake_.notify_one();
    }
    // Waits outside the lock, which the writer needs to take the post.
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
            // Takes what is there without waiting for a full batch, so a lone post is stored at
            // once.
            size_t n = std::min(queue_.size(), maxBatch_);
            for (size_t i = 0; i < n; ++i) {
                batch.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        store(batch);
        batch.clear();
    }
}

void PostQueue::store(std::vector<Pending>& batch) {
    const auto begin = std::chrono::steady_clock::now();
    PostMerger merger;
    for (const Pending& p : batch) merger.add(*p.table, p.post);
    // Merged posts share one fate: if a player's merged post fails in a table, every post of that
    // player for that table in this batch is refused.
    std::set<std::pair<const ScoreTable*, std::string>> failed;
    for (const TablePosts& t : merger.take())
        for (const PlayerPost* p : storeTable(t)) failed.emplace(t.table, p->idHash);
    // Raised before the waiters wake, so a client that reads the generation after its confirmation
    // sees a changed number.
    generation_.fetch_add(1, std::memory_order_release);
    for (Pending& p : batch) p.done.set_value(!failed.count({p.table, p.post.idHash}));
    spdlog::debug("event=posts_stored posts={} micros={}", batch.size(),
                  std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin).count());
}

void PostQueue::logStoreFailed(size_t posts, const std::exception& e) const {
    throttledLog().write(spdlog::level::err, "store_failed",
                         fmt::format("event=store_failed engine={} posts={} error={}", store_.engineName(), posts,
                                     logValue(e.what())));
}

// One transaction for the lot; when the database refuses it, each player's post alone, so one
// post the database cannot take fails only itself. The posts not stored.
std::vector<const PlayerPost*> PostQueue::storeTable(const TablePosts& t) {
    // The pointers refer to t.posts and are valid only as long as t is.
    std::vector<const PlayerPost*> failed;
    try {
        store_.applyPosts(*t.table, t.posts);
        return failed;
    } catch (const std::exception& e) {
        logStoreFailed(t.posts.size(), e);
        const bool unreachable = dynamic_cast<const StoreUnavailable*>(&e) != nullptr;
        // Retrying one by one would not help when the store is unreachable, and a single post has
        // just been tried alone.
        if (unreachable || t.posts.size() == 1) {
            for (const PlayerPost& p : t.posts) failed.push_back(&p);
            return failed;
        }
    }
    // Relies on a throwing applyPosts() having stored nothing, or results would be added twice.
    for (const PlayerPost& p : t.posts) {
        try {
            store_.applyPosts(*t.table, std::span(&p, 1));
        } catch (const std::exception& e) {
            logStoreFailed(1, e);
            failed.push_back(&p);
        }
    }
    return failed;
}

}  // namespace scoreserver
