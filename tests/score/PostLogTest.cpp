// The post log: its records, its replay after a crash, and posts confirmed
// through it showing in the lists right away.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "LoggedPosts.h"
#include "PostLog.h"
#include "ServerSettings.h"
#include "support/TempDir.h"

using namespace scoreserver;

namespace {
const ScoreTable& players() { return *findScoreTable("useQuindle"); }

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
    void reopen() {
        logged_.reset();
        store.reset();
        store = openStore(settings);
        logged_ = std::make_unique<LoggedPosts>(dynamic_cast<LoggedStore&>(*store));
    }
    // As a server killed before it deleted its log would leave it.
    void leaveLog(const std::string& bytes) {
        logged_.reset();
        store.reset();
        std::ofstream((dir / "scores.sqlite3-posts" / "posts-00000000000000000001.log").string(), std::ios::binary) << bytes;
    }
    std::vector<ListRow> list(Ranking ranking = Ranking::Score) {
        logged_->settledGeneration();
        return store->topList({&players(), ranking, std::nullopt, 30});
    }
    testing_support::TempDir dir;
    ServerSettings settings;
    std::unique_ptr<ScoreStore> store;
    std::unique_ptr<LoggedPosts> logged_;
};
}  // namespace

TEST(PostRecord, ReadsBackWhatWasWrittenAndNothingFromATornOrDamagedRecord) {
    std::string bytes = records({logged(7, "a", 120), logged(8, "b", 300, 2)});
    RecordRead first = readRecord(bytes);
    ASSERT_TRUE(first.post);
    EXPECT_EQ(first.post->seq, 7u);
    EXPECT_EQ(first.post->post.name, "Ann;x");
    EXPECT_EQ(first.post->post.avatar, "https://a.example/p.png");
    EXPECT_EQ(first.post->post.time, 1700000000);
    RecordRead second = readRecord(std::string_view(bytes).substr(first.bytes));
    ASSERT_TRUE(second.post);
    EXPECT_EQ(second.post->post.idHash, "b");
    EXPECT_EQ(second.post->post.win, 2);
    EXPECT_EQ(first.bytes + second.bytes, bytes.size());
    for (size_t cut = 0; cut < first.bytes; ++cut)
        EXPECT_FALSE(readRecord(std::string_view(bytes).substr(0, cut)).post) << "cut at " << cut;
    std::string damaged = bytes;
    damaged[first.bytes - 3] ^= 0x20;
    EXPECT_FALSE(readRecord(damaged).post);
}

TEST_F(PostLogTest, AConfirmedPostIsInTheListsRightAway) {
    reopen();
    ASSERT_TRUE(logged_->submit(players(), logged(0, "a", 50).post));
    ASSERT_TRUE(logged_->submit(players(), logged(0, "a", 40, 2).post));
    auto rows = list();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value, 50);
    EXPECT_EQ(list(Ranking::Multiplayer).at(0).value, 3);
}

TEST_F(PostLogTest, ParallelPostsAreAllStoredOnce) {
    reopen();
    constexpr int kClients = 16, kPostsEach = 200;
    std::atomic<int> confirmed = 0;
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            for (int i = 0; i < kPostsEach; ++i) {
                confirmed += logged_->submit(players(), logged(0, "client" + std::to_string(c), i).post);
                confirmed += logged_->submit(players(), logged(0, "shared", c * 1000 + i).post);
            }
        });
    for (auto& t : clients) t.join();
    EXPECT_EQ(confirmed, 2 * kClients * kPostsEach);
    EXPECT_EQ(list().size(), static_cast<size_t>(kClients + 1));
    EXPECT_EQ(list(Ranking::Multiplayer).at(0).value, kClients * kPostsEach) << "no win counted twice or lost";
}

TEST_F(PostLogTest, ReplayStoresEachLoggedPostOnce) {
    reopen();
    const std::string first = records({logged(1, "a", 10), logged(2, "a", 30), logged(3, "b", 20)});
    leaveLog(first);
    reopen();
    EXPECT_EQ(list(Ranking::Multiplayer).at(0).value, 2);
    EXPECT_EQ(list().at(0).value, 30);
    // Killed after storing but before deleting the log: the same posts again, and one more.
    leaveLog(first + records({logged(4, "b", 25)}));
    reopen();
    auto wins = list(Ranking::Multiplayer);
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_EQ(wins[0].value, 2);
    EXPECT_EQ(wins[1].value, 2);
    EXPECT_EQ(list().at(1).value, 25);
    // Numbering goes on after the replayed posts, so a new post is not taken for an old one.
    ASSERT_TRUE(logged_->submit(players(), logged(0, "c", 5).post));
    reopen();
    EXPECT_EQ(list().size(), 3u);
}

TEST_F(PostLogTest, ATornLastRecordIsSetAsideAndTheWholeOnesAreStored) {
    reopen();
    std::string bytes = records({logged(1, "a", 10), logged(2, "b", 20)});
    leaveLog(bytes.substr(0, bytes.size() - 5));
    reopen();
    auto rows = list();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value, 10);
    EXPECT_TRUE(std::filesystem::exists(dir / "scores.sqlite3-posts" / "posts-00000000000000000001.log.damaged"));
}

TEST_F(PostLogTest, ASecondServerCannotUseTheSameLog) {
    reopen();
    auto second = openStore(settings);
    EXPECT_THROW(LoggedPosts(dynamic_cast<LoggedStore&>(*second)), std::runtime_error);
}

TEST_F(PostLogTest, ADatabaseOfTheEarlierSchemaIsMigratedWithItsPlayers) {
    reopen();
    ASSERT_TRUE(logged_->submit(players(), logged(0, "a", 10).post));
    logged_.reset();
    store.reset();
    {
        SQLite::Database db((dir / "scores.sqlite3").string(), SQLite::OPEN_READWRITE);
        db.exec("DROP TABLE post_log; PRAGMA user_version = 1");
    }
    reopen();
    EXPECT_EQ(list().at(0).value, 10);
    ASSERT_TRUE(logged_->submit(players(), logged(0, "a", 20).post));
    EXPECT_EQ(list().at(0).value, 20);
}
