// The post log: its records, its replay after a crash, and posts confirmed
// through it showing in the lists right away.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "LoggedPosts.h"
#include "PostLog.h"
#include "ServerSettings.h"
#include "support/TempDir.h"

using namespace scoreserver;

namespace {
constexpr std::string_view kClient = "127.0.0.1";

const ScoreTable& players() { return *findScoreTable("useQuindle"); }

// A win of 1 by default lets a test see a post stored twice, since wins are summed while a
// repeated score changes nothing. Callers of submit pass 0 as seq because they hand over only the
// post inside.
LoggedPost logged(uint64_t seq, std::string id, int64_t score, int64_t win = 1) {
    return {seq, &players(), {std::move(id), "Ann;x", "https://a.example/p.png", "DE", score, win, 0, 0, 1700000000}};
}

std::string records(std::initializer_list<LoggedPost> posts) {
    std::string out;
    for (const LoggedPost& p : posts) appendRecord(out, p);
    return out;
}

class PostLogTest : public ::testing::Test {
protected:
    PostLogTest() { settings.dataDir = dir.path().string(); }
    // Closes in the reverse of the opening order, since the log was built on the store, and opens
    // again as a restarted server would. Both must be gone first: a second user of the same log is
    // refused. Building LoggedPosts replays whatever log files were left in the folder.
    void reopen() {
        logged_.reset();
        store.reset();
        store = openStore(settings);
        logged_ = std::make_unique<LoggedPosts>(dynamic_cast<LoggedStore&>(*store));
    }
    // As a server killed before it deleted its log would leave it.
    void leaveLog(const std::string& bytes, const char* name = "posts-00000000000000000001.rec") {
        // Both are closed before the bytes are written, so the file is first read by the next
        // reopen.
        logged_.reset();
        store.reset();
        std::ofstream((dir / "scores.sqlite3-posts" / name).string(), std::ios::binary) << bytes;
    }
    // Waits for the posts confirmed to kClient before it reads, so a test sees its own posts
    // without sleeping. With logged_ empty it reads the store as it stands.
    std::vector<ListRow> list(Ranking ranking = Ranking::Score) {
        if (logged_) logged_->settledFor(kClient);
        return store->topList({&players(), ranking, std::nullopt, 30});
    }
    // Members are destroyed from the last to the first, so the log and the store are gone before
    // dir is. Keep dir declared above them.
    testing_support::TempDir dir;
    ServerSettings settings;
    std::unique_ptr<ScoreStore> store;
    std::unique_ptr<LoggedPosts> logged_;
};
}  // namespace

// A record as servers before the framed format wrote it: length, FNV-1a, fields.
std::string unframedRecord(const LoggedPost& p) {
    std::string payload;
    // Writes the lowest byte first: 300 in two bytes becomes 2c 01.
    auto put = [](std::string& out, uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    // The order and widths are the format itself: an 8-byte seq, five texts each behind a 2-byte
    // length, then five 8-byte numbers. An install key and a counter have no place in it.
    put(payload, p.seq, 8);
    for (std::string_view t : {p.table->key, std::string_view(p.post.idHash), std::string_view(p.post.name),
                               std::string_view(p.post.avatar), std::string_view(p.post.country)}) {
        put(payload, t.size(), 2);
        payload += t;
    }
    for (int64_t v : {p.post.score, p.post.win, p.post.lose, p.post.fail, p.post.time}) put(payload, static_cast<uint64_t>(v), 8);
    // The hash covers the payload but not the length in front of it. The loop reads unsigned
    // chars, because a signed byte above 0x7f would be sign-extended and change the upper bits of
    // the hash.
    uint32_t h = 2166136261u;
    for (unsigned char c : payload) h = (h ^ c) * 16777619u;
    std::string out;
    put(out, payload.size(), 4);
    put(out, h, 4);
    return out + payload;
}

std::vector<uint64_t> seqs(const std::vector<LoggedPost>& posts) {
    std::vector<uint64_t> out;
    for (const LoggedPost& p : posts) out.push_back(p.seq);
    return out;
}

// Two records are written, one without and one with an install key and counter, and read back
// field by field. The second is then cut at each possible length, and the first must survive each
// time.
TEST(PostRecord, ReadsBackWhatWasWrittenAndNothingFromATornRecord) {
    LoggedPost keyed = logged(8, "b", 300, 2);
    keyed.post.installKey = "ab12";
    keyed.post.counter = 41;
    std::string bytes = records({logged(7, "a", 120), keyed});
    SegmentRead read = readSegment(bytes);
    ASSERT_EQ(read.posts.size(), 2u);
    EXPECT_TRUE(read.damage.empty());
    EXPECT_EQ(read.posts[0].seq, 7u);
    EXPECT_EQ(read.posts[0].post.name, "Ann;x");
    EXPECT_EQ(read.posts[0].post.avatar, "https://a.example/p.png");
    EXPECT_EQ(read.posts[0].post.time, 1700000000);
    EXPECT_EQ(read.posts[1].post.idHash, "b");
    EXPECT_EQ(read.posts[1].post.win, 2);
    EXPECT_EQ(read.posts[1].post.installKey, "ab12");
    EXPECT_EQ(read.posts[1].post.counter, 41);
    const size_t first = records({logged(7, "a", 120)}).size();
    // Starts one byte into the second record, because a cut exactly at its start would leave a
    // whole file with no damage to report.
    for (size_t cut = first + 1; cut < bytes.size(); ++cut) {
        SegmentRead torn = readSegment(std::string_view(bytes).substr(0, cut));
        EXPECT_EQ(seqs(torn.posts), std::vector<uint64_t>{7}) << "cut at " << cut;
        ASSERT_EQ(torn.damage.size(), 1u);
        // The damage is reported where the torn record begins, not where the bytes run out.
        EXPECT_EQ(torn.damage[0].offset, first);
    }
}

TEST(PostRecord, DamageAnywhereLosesOnlyTheRecordsItHits) {
    constexpr uint64_t kRecords = 1000;
    std::string bytes;
    std::vector<size_t> starts;
    for (uint64_t seq = 1; seq <= kRecords; ++seq) {
        starts.push_back(bytes.size());
        appendRecord(bytes, logged(seq, "p" + std::to_string(seq), static_cast<int64_t>(seq)));
    }
    // One more entry for the end of the bytes, so that record seq covers starts[seq - 1] up to
    // starts[seq] - 1 for the last record as well.
    starts.push_back(bytes.size());
    // A fixed seed repeats the same damage on each run, so a round that fails can be run again.
    std::mt19937 random(20240517);
    for (int round = 0; round < 20; ++round) {
        std::string damaged = bytes;
        // A set, so that 25 different records are hit in each round and 975 are expected back.
        std::set<uint64_t> hit;
        // The last record is left whole: damage at the end reads as a write a crash cut short.
        while (hit.size() < 25) hit.insert(std::uniform_int_distribution<uint64_t>(1, kRecords - 1)(random));
        for (uint64_t seq : hit) {
            size_t at = std::uniform_int_distribution<size_t>(starts[seq - 1], starts[seq] - 1)(random);
            // XOR with a value from 1 to 255 changes the byte for certain; a 0 would leave the
            // record whole and the expectation wrong.
            damaged[at] = static_cast<char>(damaged[at] ^ std::uniform_int_distribution<int>(1, 255)(random));
        }
        SegmentRead read = readSegment(damaged);
        std::vector<uint64_t> expected;
        for (uint64_t seq = 1; seq <= kRecords; ++seq)
            if (!hit.count(seq)) expected.push_back(seq);
        EXPECT_EQ(seqs(read.posts), expected) << "round " << round;
    }
}

// One folder holds a framed .rec file with records 1 to 1000 and an unframed .log file with 1001
// to 1003. Recovery must read both and return them in order of seq.
TEST(PostLogRecovery, CountsTheLostRecordsAndReadsTheLogsOfEarlierServers) {
    testing_support::TempDir dir;
    std::string framed;
    for (uint64_t seq = 1; seq <= 1000; ++seq) appendRecord(framed, logged(seq, "p", static_cast<int64_t>(seq)));
    framed[framed.size() / 10] = '\0';  // one zero byte 10 % in
    std::string unframed;
    for (uint64_t seq = 1001; seq <= 1003; ++seq) unframed += unframedRecord(logged(seq, "q", 5));
    std::filesystem::create_directories(dir / "log");
    std::ofstream((dir / "log" / "posts-00000000000000000001.rec").string(), std::ios::binary) << framed;
    std::ofstream((dir / "log" / "posts-00000000000000001001.log").string(), std::ios::binary) << unframed;
    PostLog log(dir / "log", false);
    // Zero means that nothing is stored yet, so each readable record is handed back.
    PostLog::Recovery r = log.recover(0);
    // 999 of the 1000 framed records and the 3 unframed ones.
    EXPECT_EQ(r.posts.size(), 1002u);
    EXPECT_EQ(r.lostRecords, 1u);
    EXPECT_EQ(r.posts.back().seq, 1003u);
    EXPECT_EQ(r.posts.back().post.idHash, "q");
    EXPECT_TRUE(std::filesystem::exists(dir / "log" / "posts-00000000000000000001.rec.damaged"));
    EXPECT_EQ(log.recover(600).lostRecords, 0u) << "the damaged record (about the 100th) was stored already";
}

TEST_F(PostLogTest, AConfirmedPostIsInTheListsRightAway) {
    reopen();
    ASSERT_TRUE(logged_->submit(players(), logged(0, "a", 50).post, kClient));
    ASSERT_TRUE(logged_->submit(players(), logged(0, "a", 40, 2).post, kClient));
    auto rows = list();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value, 50);
    // Wins add up, 1 + 2 = 3, while the score above stays at the better 50.
    EXPECT_EQ(list(Ranking::Multiplayer).at(0).value, 3);
}

namespace {
// The real store, with each batch held at a gate until the test opens it.
class GatedStore : public LoggedStore {
public:
    // Keeps only a reference, so the inner store must outlive the gate.
    explicit GatedStore(LoggedStore& inner) : inner_(inner) {}
    uint64_t appliedLogSeq() override { return inner_.appliedLogSeq(); }
    // Reports that a batch has arrived, then blocks the calling thread until open(). The inner
    // block releases the mutex before the real store writes. The gate stays open afterwards, so
    // later batches pass straight through.
    void applyLogged(std::span<const TablePosts> batches, uint64_t throughSeq) override {
        {
            std::unique_lock lock(mutex_);
            held_ = true;
            changed_.notify_all();
            changed_.wait(lock, [&] { return open_; });
        }
        inner_.applyLogged(batches, throughSeq);
    }
    std::filesystem::path postLogFolder() const override { return inner_.postLogFolder(); }
    bool syncedCommits() const override { return inner_.syncedCommits(); }
    // Returns at once if a batch came earlier, since held_ is never set back; no wakeup can be
    // missed.
    void awaitHeldBatch() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return held_; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    LoggedStore& inner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false, open_ = false;
};
}  // namespace

// One client's post is held at the gate while two clients ask for their lists. The other client
// must get an answer during the hold, and the poster only after the store has the post.
TEST_F(PostLogTest, AListWaitsForThePostsOfItsOwnClientOnly) {
    reopen();
    // The fixture's own LoggedPosts must let go of the log before another can be built on the same
    // folder.
    logged_.reset();
    GatedStore gated(dynamic_cast<LoggedStore&>(*store));
    // Far longer than any test takes: a list that waits for the wrong posts is not let off early.
    LoggedPosts posts(gated, std::chrono::minutes(10));
    ASSERT_TRUE(posts.submit(players(), logged(0, "a", 50).post, "127.0.0.5"));
    // Without this the checks below could run before the batch had even reached the store.
    gated.awaitHeldBatch();
    const uint64_t unchanged = posts.settledFor("127.0.0.6");  // another player: at once
    EXPECT_TRUE(list().empty()) << "the post is not stored yet";
    // Starts at the other client's value, so the comparison below fails unless the wait brings
    // back a higher one.
    uint64_t own = unchanged;
    std::thread poster([&] { own = posts.settledFor("127.0.0.5"); });
    gated.open();
    // Only after the join may own be read here without a lock.
    poster.join();
    EXPECT_GT(own, unchanged) << "the poster's own list waited for the store";
    EXPECT_EQ(store->topList({&players(), Ranking::Score, std::nullopt, 30}).at(0).value, 50);
}

// Each client posts for itself and for one shared player, so the threads compete for the same row.
// All of them post as kClient, so list() waits for the whole lot.
TEST_F(PostLogTest, ParallelPostsAreAllStoredOnce) {
    reopen();
    constexpr int kClients = 16, kPostsEach = 200;
    std::atomic<int> confirmed = 0;
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            for (int i = 0; i < kPostsEach; ++i) {
                confirmed += logged_->submit(players(), logged(0, "client" + std::to_string(c), i).post, kClient);
                confirmed += logged_->submit(players(), logged(0, "shared", c * 1000 + i).post, kClient);
            }
        });
    for (auto& t : clients) t.join();
    // 2 * 16 * 200 = 6400 confirmations, one for each submit.
    EXPECT_EQ(confirmed, 2 * kClients * kPostsEach);
    EXPECT_EQ(list().size(), static_cast<size_t>(kClients + 1));
    // The shared player has one win from each of 16 * 200 posts, 3200 in all, and leads the
    // clients with 200 each.
    EXPECT_EQ(list(Ranking::Multiplayer).at(0).value, kClients * kPostsEach) << "no win counted twice or lost";
}

TEST_F(PostLogTest, ReplayStoresEachLoggedPostOnce) {
    // The first opening creates the database and its log folder, which leaveLog needs: an ofstream
    // creates no folders.
    reopen();
    const std::string first = records({logged(1, "a", 10), logged(2, "a", 30), logged(3, "b", 20)});
    leaveLog(first);
    reopen();
    EXPECT_EQ(list(Ranking::Multiplayer).at(0).value, 2);
    EXPECT_EQ(list().at(0).value, 30);
    // Killed after storing but before deleting the log: the same posts again, and one more.
    leaveLog(first + records({logged(4, "b", 25)}));
    reopen();
    // Records 1 to 3 come a second time and must be skipped, so a stays at 2 wins. Only record 4
    // counts, which takes b from 1 to 2; a full replay would give 4 and 3.
    auto wins = list(Ranking::Multiplayer);
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_EQ(wins[0].value, 2);
    EXPECT_EQ(wins[1].value, 2);
    EXPECT_EQ(list().at(1).value, 25);
    // Numbering goes on after the replayed posts, so a new post is not taken for an old one.
    ASSERT_TRUE(logged_->submit(players(), logged(0, "c", 5).post, kClient));
    reopen();
    EXPECT_EQ(list().size(), 3u);
}

TEST_F(PostLogTest, ATornLastRecordIsSetAsideAndTheWholeOnesAreStored) {
    reopen();
    std::string bytes = records({logged(1, "a", 10), logged(2, "b", 20)});
    // Five bytes off the end tear only the second record, as a write cut short would.
    leaveLog(bytes.substr(0, bytes.size() - 5));
    reopen();
    auto rows = list();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value, 10);
    EXPECT_TRUE(std::filesystem::exists(dir / "scores.sqlite3-posts" / "posts-00000000000000000001.rec.damaged"));
}

TEST_F(PostLogTest, ASecondServerCannotUseTheSameLog) {
    reopen();
    auto second = openStore(settings);
    // Opening the database a second time works; it is the log that refuses, while logged_ still
    // holds it.
    EXPECT_THROW(LoggedPosts(dynamic_cast<LoggedStore&>(*second)), std::runtime_error);
}

TEST_F(PostLogTest, ADatabaseOfTheEarlierSchemaIsMigratedWithItsPlayers) {
    reopen();
    ASSERT_TRUE(logged_->submit(players(), logged(0, "a", 10).post, kClient));
    logged_.reset();
    store.reset();
    {
        // The block closes this direct connection before reopen() opens the database again.
        SQLite::Database db((dir / "scores.sqlite3").string(), SQLite::OPEN_READWRITE);
        // Takes the current schema back to version 1 while keeping the player's row, so the next
        // opening has something to migrate.
        db.exec("DROP TABLE post_log; ALTER TABLE players_quindle DROP COLUMN install_key;"
                "ALTER TABLE players_quindle DROP COLUMN post_counter; PRAGMA user_version = 1");
    }
    reopen();
    EXPECT_EQ(list().at(0).value, 10);
    // A post after the migration shows that the store can be written again, not just that the old
    // row is still readable.
    ASSERT_TRUE(logged_->submit(players(), logged(0, "a", 20).post, kClient));
    EXPECT_EQ(list().at(0).value, 20);
}
