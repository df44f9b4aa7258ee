#include "PostQueue.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "ServerLog.h"

namespace scoreserver {

PostQueue::PostQueue(ScoreStore& store, size_t maxBatch) : store_(store), maxBatch_(std::max<size_t>(maxBatch, 1)) {
    for (int i = 0; i < std::max(store.concurrentWriters(), 1); ++i) writers_.emplace_back([this] { run(); });
}

PostQueue::~PostQueue() {
    close();
    for (std::thread& w : writers_) w.join();
}

std::future<bool> PostQueue::submit(const ScoreTable& table, PlayerPost post) {
    std::promise<bool> done;
    std::future<bool> result = done.get_future();
    std::lock_guard lock(mutex_);
    if (closed_) {
        done.set_value(false);
        return result;
    }
    queue_.push_back({&table, std::move(post), std::move(done)});
    wake_.notify_one();
    return result;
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
        store(batch);
        batch.clear();
    }
}

std::vector<PlayerPost> PostQueue::merge(const ScoreTable& table, std::vector<Pending>& batch) {
    std::vector<PlayerPost> merged;
    std::unordered_map<std::string, size_t> byPlayer;
    for (Pending& p : batch) {
        if (p.table != &table) continue;
        auto [it, fresh] = byPlayer.try_emplace(p.post.idHash, merged.size());
        if (fresh) {
            merged.push_back(p.post);
            continue;
        }
        PlayerPost& m = merged[it->second];
        m.name = p.post.name;
        m.avatar = p.post.avatar;
        m.country = p.post.country;
        m.time = p.post.time;
        m.score = std::max(m.score, p.post.score);
        m.win = std::min(m.win + p.post.win, ScoreStore::kMaxTotal);
        m.lose = std::min(m.lose + p.post.lose, ScoreStore::kMaxTotal);
        m.fail = std::min(m.fail + p.post.fail, ScoreStore::kMaxTotal);
    }
    std::sort(merged.begin(), merged.end(), [](const PlayerPost& a, const PlayerPost& b) { return a.idHash < b.idHash; });
    return merged;
}

void PostQueue::store(std::vector<Pending>& batch) {
    const auto begin = std::chrono::steady_clock::now();
    std::vector<const ScoreTable*> failed;
    for (const ScoreTable& table : scoreTables()) {
        std::vector<PlayerPost> posts = merge(table, batch);
        if (posts.empty()) continue;
        try {
            store_.applyPosts(table, posts);
        } catch (const std::exception& e) {
            spdlog::error("event=store_failed engine={} posts={} error={}", store_.engineName(), posts.size(),
                          logValue(e.what()));
            failed.push_back(&table);
        }
    }
    generation_.fetch_add(1, std::memory_order_release);
    for (Pending& p : batch) p.done.set_value(std::find(failed.begin(), failed.end(), p.table) == failed.end());
    spdlog::debug("event=posts_stored posts={} micros={}", batch.size(),
                  std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin).count());
}

}  // namespace scoreserver
