/*
 * Puts posts into a score store and compares the ranked rows that come back, running the same
 * cases on SQLite and PostgreSQL through a parameterised fixture. Posts go in as a batch directly
 * or from many threads through the queue, which must confirm exactly what was stored. Further
 * tests take the steps around the store one at a time: merging posts, writing a list as text,
 * quoting arrays, refusing a newer schema and living through a database restart.
 */
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <thread>

#include "PostMerger.h"
#include "PostQueue.h"
#include "ScoreService.h"
#include "StoreSql.h"
#include "StoreFixture.h"

using namespace scoreserver;
using scoretest::Engine;

namespace {
constexpr std::string_view kClient = "127.0.0.1";

const ScoreTable& players() { return *findScoreTable("useQuindle"); }

// The name is made from the score, as in P-300, so a row shows which post its name came from.
PlayerPost post(std::string id, int64_t score, std::string country = "DE", int64_t win = 0, int64_t lose = 0,
                int64_t fail = 0) {
    return {std::move(id), "P-" + std::to_string(score), "Null", std::move(country), score, win, lose, fail, 1};
}

// Turns rows into texts such as P-40=40, so one comparison checks order, names and values
// together.
std::vector<std::string> names(const std::vector<ListRow>& rows) {
    std::vector<std::string> out;
    for (auto& r : rows) out.push_back(r.name + "=" + std::to_string(r.value));
    return out;
}

class ScoreStoreTest : public scoretest::StoreFixture {
protected:
    std::vector<ListRow> list(Ranking ranking = Ranking::Score, std::optional<std::string> country = {}, int limit = 30) {
        return store->topList({&players(), ranking, std::move(country), limit});
    }
    void apply(std::vector<PlayerPost> posts) { store->applyPosts(players(), posts); }
};
}  // namespace

TEST_P(ScoreStoreTest, KeepsTheBestScoreAndAddsResults) {
    apply({post("a", 500, "DE", 2, 1, 0)});
    // The lower score must not replace 500, yet its name does, and its win is added: 2 + 1 = 3.
    apply({post("a", 300, "DE", 1, 0, 1)});
    auto rows = list();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value, 500);
    EXPECT_EQ(rows[0].name, "P-300") << "the latest name is shown";
    auto wins = list(Ranking::Multiplayer);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].value, 3);
}

TEST_P(ScoreStoreTest, ListsAreBestFirstLimitedAndByCountry) {
    apply({post("a", 10, "DE"), post("b", 30, "FR"), post("c", 20, "DE"), post("d", 40, "Null")});
    EXPECT_EQ(names(list()), (std::vector<std::string>{"P-40=40", "P-30=30", "P-20=20", "P-10=10"}));
    EXPECT_EQ(names(list(Ranking::Score, {}, 2)), (std::vector<std::string>{"P-40=40", "P-30=30"}));
    // The country filter keeps the best-first order; the player with country "Null" shows only in
    // the list without a filter.
    EXPECT_EQ(names(list(Ranking::Score, "DE")), (std::vector<std::string>{"P-20=20", "P-10=10"}));
    EXPECT_TRUE(list(Ranking::Score, "US").empty());
}

TEST_P(ScoreStoreTest, MultiplayerRanksByWinsThenFewestLossesAndFails) {
    // b goes before a at 5 wins each, because 1 loss and 1 fail make 2 against a's 3. Never-raced
    // has no results and is left out despite its 900 points, while d is listed with 0 wins because
    // it has a loss.
    apply({post("never-raced", 900), post("a", 1, "DE", 5, 3, 0), post("b", 2, "DE", 5, 1, 1), post("c", 3, "DE", 7, 9, 9),
           post("d", 4, "DE", 0, 1, 0)});
    EXPECT_EQ(names(list(Ranking::Multiplayer)),
              (std::vector<std::string>{"P-3=7", "P-2=5", "P-1=5", "P-4=0"}));
}

TEST_P(ScoreStoreTest, TotalsStopAtThe32BitCap) {
    // Starts one below the cap, so adding 100 has to stop at the cap rather than pass it.
    apply({post("a", 1, "DE", ScoreStore::kMaxTotal - 1)});
    apply({post("a", 1, "DE", 100)});
    EXPECT_EQ(list(Ranking::Multiplayer).at(0).value, ScoreStore::kMaxTotal);
}

TEST_P(ScoreStoreTest, HostileTextIsStoredAsTextAndSurvivesReopening) {
    const std::string name = R"(x'); DROP TABLE players_quindle; -- "q" \ {a,b} NULL)";
    PlayerPost p = post("evil", 7, "Null");
    p.name = name;
    p.avatar = "https://example.com/a.png?q='--";
    apply({p});
    store = openStore(settings);  // reopen: schema already there, data kept
    auto rows = list();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, name);
    EXPECT_EQ(rows[0].avatar, p.avatar);
}

TEST_P(ScoreStoreTest, ParallelPostsFromManyClientsAreAllStored) {
    PostQueue queue(*store, 64);
    constexpr int kClients = 16, kPostsEach = 25;
    std::vector<std::thread> clients;
    std::atomic<int> confirmed = 0;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            for (int i = 0; i < kPostsEach; ++i) {
                // Every client posts for itself and for one shared player.
                confirmed += queue.submit(players(), post("client" + std::to_string(c), i, "DE", 1), kClient);
                // Scores differ for each client and round, so the best one is known in advance;
                // the single win per post shows whether any was lost.
                confirmed += queue.submit(players(), post("shared", c * 100 + i, "FR", 1), kClient);
            }
        });
    for (auto& t : clients) t.join();
    EXPECT_EQ(confirmed, 2 * kClients * kPostsEach);
    auto rows = list(Ranking::Score, std::nullopt, 30);
    EXPECT_EQ(rows.size(), static_cast<size_t>(kClients + 1));
    // The shared player's best comes from the last client's last round: 15 * 100 + 24 = 1524.
    EXPECT_EQ(rows[0].value, (kClients - 1) * 100 + kPostsEach - 1);
    auto wins = list(Ranking::Multiplayer, std::nullopt, 1);
    // 16 * 25 = 400 wins for the shared player against 25 for each client, so the first row is the
    // shared one.
    EXPECT_EQ(wins.at(0).value, kClients * kPostsEach) << "no win counted twice or lost";
}

INSTANTIATE_TEST_SUITE_P(Engines, ScoreStoreTest, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         scoretest::engineName);

// Two posts of one player become one: the higher score, 50, the later country, FR, and the sums of
// the results, 1 + 2 = 3 wins. The result is ordered by idHash, so a comes first although b was
// added first.
TEST(PostMerger, OnePostPerPlayerWithMaxScoreAndSummedResults) {
    PostMerger merger;
    merger.add(players(), post("b", 10, "DE"));
    merger.add(players(), post("a", 50, "DE", 1, 0, 0));
    merger.add(players(), post("a", 20, "FR", 2, 1, 1));
    auto tables = merger.take();
    ASSERT_EQ(tables.size(), 1u);
    auto& merged = tables[0].posts;
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].idHash, "a");
    EXPECT_EQ(merged[1].idHash, "b");
    EXPECT_EQ(merged[0].score, 50);
    EXPECT_EQ(merged[0].country, "FR");
    EXPECT_EQ(merged[0].win, 3);
    EXPECT_EQ(merged[0].lose + merged[0].fail, 2);
}

TEST(ListFormat, RowsStayWholeWhateverTheDatabaseHolds) {
    EXPECT_EQ(formatList({}), "null");
    // The semicolon separates fields and the line break separates rows, so both are removed from
    // the texts; otherwise Bob's row would split. An empty list is the word null, not an empty
    // text.
    EXPECT_EQ(formatList({{"Ann", "Null", 300}, {"B;o\r\nb", "http://a/x;y", 7}}), "Ann;Null;300\nBob;http://a/xy;7");
}

TEST(SqliteSchema, ADatabaseOfANewerServerIsLeftAlone) {
    testing_support::TempDir dir;
    ServerSettings settings;
    settings.dataDir = dir.path().string();
    // Creates a database with the current schema and closes it at once, so that its version can be
    // raised below.
    openStore(settings).reset();
    {
        SQLite::Database db((dir / "scores.sqlite3").string(), SQLite::OPEN_READWRITE);
        db.exec("PRAGMA user_version = 99");
    }
    // The message is checked as well as the throw, since some other error on opening would also be
    // a runtime_error.
    try {
        openStore(settings);
        FAIL() << "opened a schema it does not know";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("newer server"), std::string::npos) << e.what();
    }
}

TEST(PgArray, QuotesEveryElementSoNoTextReadsAsSyntax) {
    EXPECT_EQ(pgArray({}), "{}");
    // In a PostgreSQL array an unquoted NULL is a missing value and an unquoted empty element is
    // an error, so both need their quotes. Inside quotes only the quote and the backslash are
    // escaped; braces and commas are plain text there.
    EXPECT_EQ(pgArray({"a", "NULL", ""}), R"({"a","NULL",""})");
    EXPECT_EQ(pgArray({R"(say "hi")", R"(back\slash)", "{x,y}"}), R"({"say \"hi\"","back\\slash","{x,y}"})");
}

TEST(PostgresReconnect, ListsAnswerAgainRightAfterTheDatabaseRestarts) {
    auto& cluster = scoretest::sharedCluster();
    if (!cluster.started()) GTEST_SKIP() << "no throwaway PostgreSQL server: " << cluster.problem();
    ASSERT_TRUE(cluster.createDatabase("reconnect"));
    ServerSettings settings;
    settings.database = cluster.url("reconnect");
    // With a single connection in the pool, the first call after the restart cannot happen to pick
    // an unbroken one.
    settings.databasePoolSize = 1;
    auto store = openStore(settings);
    store->applyPosts(players(), std::vector<PlayerPost>{post("a", 5)});
    ASSERT_TRUE(cluster.restart()) << cluster.problem();
    // There is no retry here: the very first list after the restart has to answer.
    EXPECT_EQ(store->topList({&players(), Ranking::Score, std::nullopt, 30}).size(), 1u);
    EXPECT_TRUE(store->healthy());
    store->applyPosts(players(), std::vector<PlayerPost>{post("b", 6)});
    EXPECT_EQ(store->topList({&players(), Ranking::Score, std::nullopt, 30}).size(), 2u);
}

TEST(PostgresBatch, APostTheDatabaseRefusesFailsAloneAndTheOthersAreStored) {
    auto& cluster = scoretest::sharedCluster();
    if (!cluster.started()) GTEST_SKIP() << "no throwaway PostgreSQL server: " << cluster.problem();
    ASSERT_TRUE(cluster.createDatabase("batch_isolation"));
    ServerSettings settings;
    settings.database = cluster.url("batch_isolation");
    settings.databasePoolSize = 2;
    auto store = openStore(settings);
    PostQueue queue(*store, 64);
    constexpr int kClients = 24;
    std::vector<std::thread> clients;
    // Each thread writes only its own element, so the counts need no lock.
    std::vector<int> confirmed(kClients);
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            for (int i = 0; i < 5; ++i) {
                PlayerPost p = post("c" + std::to_string(c), i);
                // The bytes are a UTF-16 surrogate, which is not valid UTF-8. Client 0 sends them
                // with each of its five posts, so they can land in a batch beside good posts of
                // the other clients.
                if (c == 0) p.name = "bad\xED\xA0\x80";  // text PostgreSQL refuses, as if a check had let it through
                confirmed[c] += queue.submit(players(), std::move(p), kClient);
            }
        });
    for (auto& t : clients) t.join();
    EXPECT_EQ(confirmed[0], 0);
    // A refused post must not take its neighbours down: each other client still gets all 5
    // confirmed.
    for (int c = 1; c < kClients; ++c) EXPECT_EQ(confirmed[c], 5) << "client " << c;
    // 23 players are stored, which fits in the limit of 30, and client 0 is not among them.
    EXPECT_EQ(store->topList({&players(), Ranking::Score, std::nullopt, 30}).size(), static_cast<size_t>(kClients - 1));
}
