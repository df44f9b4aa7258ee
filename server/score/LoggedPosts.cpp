/*
 * Confirms posts once the log has them and stores them later. submit() numbers a post and adds it
 * to the Write being filled, writeEach() logs that Write and wakes its submitters, and run() moves
 * the queued posts to the store in batches. mutex_ guards the queue, the counters and the filling
 * Write; clientsMutex_ is taken inside it, never the other way round.
 */
#include "LoggedPosts.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <chrono>

#include "ServerLog.h"

namespace scoreserver {

namespace {
constexpr auto kRetryPause = std::chrono::seconds(1);
constexpr auto kGather = std::chrono::milliseconds(500);
// A post is refused rather than held longer while the store is this far behind.
constexpr auto kMaxRoomWait = std::chrono::seconds(5);

std::vector<TablePosts> merged(const std::vector<LoggedPost>& batch) {
    PostMerger merger;
    for (const LoggedPost& p : batch) merger.add(*p.table, p.post);
    return merger.take();
}
}  // namespace

// The order matters: the backlog is replayed before log_.start() and before either thread exists,
// so no new post can be numbered or stored ahead of an old one.
LoggedPosts::LoggedPosts(LoggedStore& store, std::chrono::milliseconds maxListWait)
    : store_(store), maxListWait_(maxListWait), log_(store.postLogFolder(), store.syncedCommits()) {
    const uint64_t applied = store_.appliedLogSeq();
    PostLog::Recovery recovered = log_.recover(applied);
    std::vector<LoggedPost>& replay = recovered.posts;
    // Numbering goes on above both sources: with 120 applied and a log ending at 150 it is 150,
    // and with nothing to replay it stays 120.
    lastSeq_ = replay.empty() ? applied : std::max(applied, replay.back().seq);
    // 45,000 posts are replayed as 20,000, 20,000 and 5,000, each part recorded as applied up to
    // its last number.
    for (size_t at = 0; at < replay.size(); at += kMaxBatch) {
        std::vector<LoggedPost> part(std::make_move_iterator(replay.begin() + at),
                                     std::make_move_iterator(replay.begin() + std::min(at + kMaxBatch, replay.size())));
        store_.applyLogged(merged(part), part.back().seq);  // a failure here stops the start: the log stays
    }
    if (!replay.empty() || recovered.damagedBytes > 0)
        spdlog::log(recovered.lostRecords > 0 ? spdlog::level::warn : spdlog::level::info,
                    "event=post_log_replayed posts={} through={} lost_records={} damaged_bytes={}", replay.size(),
                    lastSeq_, recovered.lostRecords, recovered.damagedBytes);
    log_.start(lastSeq_ + 1);
    writtenSeq_ = storedSeq_ = lastSeq_;
    writer_ = std::thread([this] { writeEach(); });
    applier_ = std::thread([this] { run(); });
}

LoggedPosts::~LoggedPosts() { close(); }

// Blocks until the post's Write is done, and keeps a pointer to table, which must therefore
// outlive the post's way to the store. False means the post was not confirmed: no room in time,
// closed, or a failed log.
bool LoggedPosts::submit(const ScoreTable& table, PlayerPost post, std::string_view client) {
    std::unique_lock lock(mutex_);
    if (!room_.wait_for(lock, kMaxRoomWait, [&] { return closed_ || unstored_ < kMaxUnstored; })) {
        spdlog::warn("event=post_refused reason=\"the store is too far behind\"");
        return false;
    }
    if (closed_ || broken_) return false;
    // Numbered and appended under the same lock, so the records, the posts and later the queue are
    // all in ascending order.
    LoggedPost entry{++lastSeq_, &table, std::move(post)};
    std::shared_ptr<Write> mine = filling_;
    if (mine->posts.empty()) toWrite_.notify_one();
    appendRecord(mine->records, entry);
    mine->posts.push_back(std::move(entry));
    mine->clients.emplace_back(client);
    mine->lastSeq = lastSeq_;
    ++unstored_;
    lock.unlock();
    mine->done.wait();
    return mine->ok;
}

// Writes what filled up while the last write went on, until closed with nothing left.
void LoggedPosts::writeEach() {
    std::unique_lock lock(mutex_);
    while (true) {
        toWrite_.wait(lock, [&] { return closed_ || !filling_->posts.empty(); });
        if (filling_->posts.empty()) return;
        // The swap gives later posts a fresh Write to fill while this one goes to the log without
        // the lock.
        std::shared_ptr<Write> w = std::exchange(filling_, std::make_shared<Write>());
        lock.unlock();
        bool ok = false, broken = false;
        try {
            ok = log_.write(w->records, w->lastSeq);
        } catch (const std::exception& e) {
            spdlog::error("event=post_log_broken error={} message=\"posts are refused until restart\"", logValue(e.what()));
            broken = true;
        }
        lock.lock();
        finish(*w, ok, broken);
        lock.unlock();
        w->done.raise();
        lock.lock();
    }
}

// Under the lock.
void LoggedPosts::finish(Write& w, bool ok, bool broken) {
    broken_ = broken_ || broken;
    w.ok = ok;
    if (ok) {
        {
            // Noted before the submitter is woken, so a client that asks for a list right after
            // its confirmation finds its post to wait for.
            std::lock_guard clients(clientsMutex_);
            for (size_t i = 0; i < w.posts.size(); ++i) unstoredByClient_[w.clients[i]] = w.posts[i].seq;
        }
        for (LoggedPost& p : w.posts) queue_.push_back(std::move(p));
        writtenSeq_.store(w.lastSeq, std::memory_order_release);
        toStore_.notify_one();
    } else {
        // Posts that were not logged give their room back here, since run() will not see them.
        unstored_ -= w.posts.size();
        room_.notify_all();
    }
}

// Waits for everyone's logged posts, unlike settledFor(), which waits only for the caller's own;
// both give up after maxListWait_.
uint64_t LoggedPosts::settledGeneration() {
    waitStored(writtenSeq_.load(std::memory_order_acquire));
    return generation_.load(std::memory_order_acquire);
}

uint64_t LoggedPosts::settledFor(std::string_view client) {
    uint64_t seq = 0;
    {
        std::lock_guard lock(clientsMutex_);
        auto it = unstoredByClient_.find(std::string(client));
        if (it != unstoredByClient_.end()) seq = it->second;
    }
    waitStored(seq);
    return generation_.load(std::memory_order_acquire);
}

// Number 0, a client with nothing pending, returns at once. Otherwise listWaiting_ cuts short the
// gathering in run().
void LoggedPosts::waitStored(uint64_t seq) {
    if (storedSeq_.load(std::memory_order_acquire) >= seq) return;
    std::unique_lock lock(mutex_);
    ++listWaiting_;
    toStore_.notify_one();
    if (!stored_.wait_for(lock, maxListWait_, [&] { return storedSeq_.load() >= seq; }))
        spdlog::warn("event=list_not_settled message=\"the list may miss posts the store has not taken yet\"");
    --listWaiting_;
}

void LoggedPosts::close() {
    {
        std::lock_guard lock(mutex_);
        if (closed_ && !applier_.joinable()) return;
        closed_ = true;
    }
    room_.notify_all();
    toWrite_.notify_all();
    if (writer_.joinable()) writer_.join();  // what was taken is written, or refused
    // The writer is joined first so that nothing more enters the queue. The notify after it is
    // needed: if its last posts were refused, finish() woke nobody on toStore_, and run() would
    // sleep on.
    toStore_.notify_all();
    if (applier_.joinable()) applier_.join();
}

void LoggedPosts::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        // Closing alone is not enough to leave: while unstored_ is above 0 the writer may still
        // add to the queue.
        toStore_.wait(lock, [&] { return !queue_.empty() || (closed_ && unstored_ == 0); });
        if (queue_.empty()) return;  // closed and everything stored
        // Each commit writes every page it touched to the SQLite log, and random players touch
        // pages all over the file: the more posts a commit holds, the fewer pages per post.
        toStore_.wait_for(lock, kGather, [&] { return closed_ || listWaiting_ > 0 || queue_.size() >= kMaxBatch; });
        std::vector<LoggedPost> batch;
        const size_t n = std::min(queue_.size(), kMaxBatch);
        batch.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            batch.push_back(std::move(queue_.front()));
            queue_.pop_front();
        }
        lock.unlock();
        bool ok = store(batch);
        lock.lock();
        // Stopped while the store fails: these posts and all after them stay in the log for the
        // next start; storing a later batch first would mark these as stored.
        if (!ok) return;
        const uint64_t through = batch.back().seq;
        storedSeq_.store(through, std::memory_order_release);
        generation_.fetch_add(1, std::memory_order_release);
        {
            std::lock_guard clients(clientsMutex_);
            // A client whose last post is 12 stays listed after a batch through 10.
            std::erase_if(unstoredByClient_, [&](const auto& entry) { return entry.second <= through; });
        }
        unstored_ -= batch.size();
        stored_.notify_all();
        room_.notify_all();
    }
}

// Retries a failing store until it works or the server stops.
bool LoggedPosts::store(std::vector<LoggedPost>& batch) {
    const auto begin = std::chrono::steady_clock::now();
    std::vector<TablePosts> tables = merged(batch);
    while (true) {
        try {
            store_.applyLogged(tables, batch.back().seq);
            break;
        } catch (const std::exception& e) {
            throttledLog().write(spdlog::level::err, "store_failed",
                                 fmt::format("event=store_failed posts={} error={} message=\"kept in the post log\"",
                                             batch.size(), logValue(e.what())));
        }
        // Closing ends the retries after a failed try, though one try is made even when already
        // closed.
        std::unique_lock lock(mutex_);
        if (closed_ || toStore_.wait_for(lock, kRetryPause, [&] { return closed_; })) return false;
    }
    // Only now, with the batch applied, may the log let these posts go; any earlier, a crash could
    // lose them.
    log_.release(batch.back().seq);
    spdlog::debug("event=posts_stored posts={} micros={}", batch.size(),
                  std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin).count());
    return true;
}

}  // namespace scoreserver
