// The real quindle-server over HTTP: exact reply bytes, operator behaviour,
// crash safety.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "PostProof.h"
#include "PostRecord.h"
#include "RawClient.h"
#include "StoreFixture.h"
#include "platform/net/SigningKey.h"
#include "support/ChildProcess.h"
#include "support/ScoreServerProcess.h"
#include "support/TempDir.h"

using testing_support::ScoreServerProcess;
using testing_support::TempDir;

namespace {
const char* kForm = "application/x-www-form-urlencoded";

std::string postBody(const std::string& id, int score, const std::string& country = "DE", int win = 0,
                     const std::string& name = "Ann") {
    return "table=useQuindle&idUser=" + id + "&name=" + name + "&avatar=Null&score=" + std::to_string(score) +
           "&country=" + country + "&win=" + std::to_string(win) + "&lose=0&fail=0";
}

struct Answer {
    int status = 0;
    std::string body;
};

Answer send(int port, const std::string& path, const std::string& body) {
    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(10);
    auto r = c.Post(path.c_str(), body, kForm);
    return r ? Answer{r->status, r->body} : Answer{-1, ""};
}

// Text PostgreSQL would refuse is cleaned or refused at the door, alike on both engines.
void expectStrictUtf8(int port) {
    EXPECT_EQ(send(port, "/PostScoreQuindle.php", postBody("u1", 9, "NO", 0, "s%ED%A0%80u%C0%AFr%F4%90%80%80")).body, "Done");
    Answer avatar = send(port, "/PostScoreQuindle.php",
                         "table=useQuindle&idUser=u2&name=x&avatar=http://a/%C3%A9.png&score=1&country=DE&win=0&lose=0&fail=0");
    EXPECT_EQ(avatar.status, 400);
    EXPECT_EQ(send(port, "/GetScoreCountryQuindle.php", "table=useQuindle&limit=30&country=NO").body, "sur;Null;9");
}

// The 4th field of each row of a tagged list, in order.
std::vector<std::string> tagsOf(const std::string& list) {
    std::vector<std::string> tags;
    for (size_t start = 0; start < list.size();) {
        size_t end = list.find('\n', start);
        std::string row = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        tags.push_back(row.substr(row.rfind(';') + 1));
        start = end == std::string::npos ? list.size() : end + 1;
    }
    return tags;
}

// A player's ranks and the friends list, named by the tags of a tagged list, alike on both engines.
void expectRanksAndFriends(int port) {
    for (auto [id, score, country, win] : {std::tuple{"f1", 900, "DE", 2}, {"f2", 700, "FR", 0}, {"f3", 500, "DE", 5}})
        ASSERT_EQ(send(port, "/PostScoreQuindle.php", postBody(id, score, country, win, id)).body, "Done");
    const std::string plain = send(port, "/GetScoreQuindle.php", "table=useQuindle&limit=30").body;
    const std::string tagged = send(port, "/GetScoreQuindle.php", "table=useQuindle&limit=30&tags=1").body;
    EXPECT_EQ(plain, "f1;Null;900\nf2;Null;700\nf3;Null;500") << "without tags=1 the list is as it always was";
    const std::vector<std::string> tags = tagsOf(tagged);
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(tagged, "f1;Null;900;" + tags[0] + "\nf2;Null;700;" + tags[1] + "\nf3;Null;500;" + tags[2]);
    EXPECT_EQ(tagsOf(send(port, "/GetDataMultiplayerQuindle.php", "table=useQuindle&limit=30&tags=1").body),
              (std::vector<std::string>{tags[2], tags[0]}));

    EXPECT_EQ(send(port, "/GetRankQuindle.php", "table=useQuindle&idUser=f3").body, "3;2;1;" + tags[2] + ";500;5");
    EXPECT_EQ(send(port, "/GetRankQuindle.php", "table=useQuindle&idUser=f2").body, "2;1;0;" + tags[1] + ";700;0");
    EXPECT_EQ(send(port, "/GetRankQuindle.php", "table=useQuindle&idUser=nobody").body, "null");
    EXPECT_EQ(send(port, "/GetFriendsQuindle.php", "table=useQuindle&idUser=f2&friend1=" + tags[2] + "&friend2=" + tags[2]).body,
              "f2;Null;700;" + tags[1] + "\nf3;Null;500;" + tags[2]) << "the player's own row among the friends, each once";
    EXPECT_EQ(send(port, "/GetFriendsQuindle.php", "table=useQuindle&friend7=" + tags[0]).body, "f1;Null;900;" + tags[0]);
    EXPECT_EQ(send(port, "/GetFriendsQuindle.php", "table=useQuindle&idUser=nobody").body, "null");
    std::string thirtyOne = "table=useQuindle";
    for (int n = 1; n <= 31; ++n) thirtyOne += "&friend" + std::to_string(n) + "=" + tags[0];
    for (const std::string& bad : {thirtyOne, "table=useQuindle&friend1=" + tags[0].substr(1),
                                   "table=useQuindle&friend1=" + tags[0] + "%27", "table=x&friend1=" + tags[0]}) {
        Answer a = send(port, "/GetFriendsQuindle.php", bad);
        EXPECT_EQ(a.status, 400) << bad;
        EXPECT_EQ(a.body, "Error") << bad;
    }
    for (const char* bad : {"table=useQuindle", "table=useQuindle&idUser=Null", "table=useQuindle&idUser=f1&extra=%"})
        EXPECT_EQ(send(port, "/GetRankQuindle.php", bad).status, 400) << bad;
    EXPECT_EQ(send(port, "/GetScoreQuindle.php", "table=useQuindle&limit=30&tags=yes").status, 400);
}

class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server->started()) << server->log(); }
    Answer post(const std::string& path, const std::string& body) { return send(server->port(), path, body); }
    TempDir dir;
    std::unique_ptr<ScoreServerProcess> server = std::make_unique<ScoreServerProcess>(dir / "data");
};
}  // namespace

TEST_F(ServerFixture, RepliesAreExactlyTheBytesTheGameReads) {
    EXPECT_EQ(post("/GetScoreQuindle.php", "table=useQuindle&limit=30").body, "null");
    EXPECT_EQ(post("/GetDataMultiplayerQuindle.php", "table=useQuindle&limit=30").body, "null");
    Answer done = post("/PostScoreQuindle.php", postBody("d1", 120, "DE", 2));
    EXPECT_EQ(done.status, 200);
    EXPECT_EQ(done.body, "Done");
    EXPECT_EQ(post("/PostScoreQuindle.php", postBody("d2", 300, "FR", 0, "Al%3Bx%0D%0Ay")).body, "Done");
    EXPECT_EQ(post("/GetScoreQuindle.php", "table=useQuindle&limit=30").body, "Alxy;Null;300\nAnn;Null;120");
    EXPECT_EQ(post("/GetScoreQuindle.php", "table=useQuindle&limit=0").body, "Alxy;Null;300") << "limit clamps to 1";
    EXPECT_EQ(post("/GetScoreQuindle.php", "table=useQuindle&limit=500").body, "Alxy;Null;300\nAnn;Null;120");
    EXPECT_EQ(post("/GetScoreCountryQuindle.php", "table=useQuindle&limit=30&country=DE").body, "Ann;Null;120");
    EXPECT_EQ(post("/GetScoreCountryQuindle.php", "table=useQuindle&limit=30&country=Null").body,
              "Alxy;Null;300\nAnn;Null;120");
    EXPECT_EQ(post("/GetScoreCountryQuindle.php", "table=useQuindle&limit=30&country=US").body, "null");
    EXPECT_EQ(post("/GetDataMultiplayerQuindle.php", "table=useQuindle&limit=30").body, "Ann;Null;2");
}

TEST_F(ServerFixture, BrokenUtf8NeverReachesTheDatabase) { expectStrictUtf8(server->port()); }

TEST_F(ServerFixture, PlayersRanksAndFriendsAreFoundByTheirTags) { expectRanksAndFriends(server->port()); }

TEST_F(ServerFixture, StartUpTellsHowManyLoggedPostsWereLostToDamage) {
    server->process().signal(SIGTERM);
    ASSERT_EQ(server->process().wait(std::chrono::seconds(10)), 0);
    std::string bytes;
    for (uint64_t seq = 1; seq <= 100; ++seq)
        scoreserver::appendRecord(bytes, {seq, scoreserver::findScoreTable("useQuindle"),
                                          {"id" + std::to_string(seq), "Ann", "Null", "DE", 5, 0, 0, 0, 1}});
    bytes[bytes.size() / 10] = '\0';
    std::ofstream(dir / "data" / "scores.sqlite3-posts" / "posts-00000000000000000001.rec", std::ios::binary) << bytes;
    server = std::make_unique<ScoreServerProcess>(dir / "data");
    ASSERT_TRUE(server->started()) << server->log();
    EXPECT_NE(server->log().find("event=post_log_replayed posts=99 through=100 lost_records=1"), std::string::npos)
        << server->log();
}

TEST_F(ServerFixture, HalfClosedAndHostileRequestsAreAnswered) {
    scoretest::RawClient half(server->port());
    const std::string body = postBody("half", 31);
    half.send("POST /PostScoreQuindle.php HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    half.shutdownWrite();
    EXPECT_NE(half.reply().find("\r\n\r\nDone"), std::string::npos);
    std::string headers = "GET /health HTTP/1.1\r\n";
    for (int i = 0; i < 10'000; ++i) headers += "X-" + std::to_string(i) + ": v\r\n";
    scoretest::RawClient flood(server->port());
    flood.send(headers + "\r\n");
    EXPECT_EQ(flood.reply().substr(0, 12), "HTTP/1.1 431");
    EXPECT_EQ(post("/GetScoreQuindle.php", "table=useQuindle&limit=30").body, "Ann;Null;31");
}

namespace {
// A keyed post as the game builds it: the nine fields, then key, counter and proof.
std::string keyedPost(const engine::SigningKey& key, const std::string& id, int score, int win, int64_t counter,
                      const std::string& name = "Ann") {
    const std::vector<std::string> values = {"useQuindle", id, name, "Null", std::to_string(score), "DE",
                                             std::to_string(win), "0", "0", std::to_string(counter)};
    std::vector<std::string_view> views(values.begin(), values.end());
    return postBody(id, score, "DE", win, name) + "&key=" + key.publicHex() + "&counter=" + std::to_string(counter) +
           "&proof=" + key.sign(scoreserver::postProofMessage(views));
}
}  // namespace

TEST_F(ServerFixture, AKeyedPlayerTakesOnlyItsInstallsPostsAndEachOnce) {
    auto mine = engine::SigningKey::generate(), theirs = engine::SigningKey::generate();
    ASSERT_TRUE(mine && theirs);
    const std::string first = keyedPost(*mine, "victim", 50, 100, 1);
    ASSERT_EQ(post("/PostScoreQuindle.php", first).body, "Done");
    for (int replay = 0; replay < 10; ++replay) EXPECT_EQ(post("/PostScoreQuindle.php", first).status, 403);
    EXPECT_EQ(post("/PostScoreQuindle.php", postBody("victim", 9, "DE", 5, "Mallory")).status, 403) << "no proof";
    EXPECT_EQ(post("/PostScoreQuindle.php", keyedPost(*theirs, "victim", 9, 5, 2, "Mallory")).status, 403);
    std::string forged = keyedPost(*mine, "victim", 60, 1, 3);
    forged.replace(forged.find("score=60"), 8, "score=99");
    EXPECT_EQ(post("/PostScoreQuindle.php", forged).status, 400) << "a proof covers every field";
    EXPECT_EQ(post("/PostScoreQuindle.php", keyedPost(*mine, "victim", 60, 1, 3)).body, "Done");
    EXPECT_EQ(post("/PostScoreQuindle.php", postBody("old-client", 7)).body, "Done") << "a player without a key as before";
    EXPECT_EQ(post("/GetDataMultiplayerQuindle.php", "table=useQuindle&limit=30").body, "Ann;Null;101");
    server->process().signal(SIGTERM);
    ASSERT_EQ(server->process().wait(std::chrono::seconds(10)), 0);
    server = std::make_unique<ScoreServerProcess>(dir / "data");
    ASSERT_TRUE(server->started()) << server->log();
    EXPECT_EQ(post("/PostScoreQuindle.php", keyedPost(*mine, "victim", 60, 1, 3)).status, 403) << "kept across a restart";
    EXPECT_EQ(post("/PostScoreQuindle.php", keyedPost(*mine, "victim", 70, 1, 4)).body, "Done");
    EXPECT_EQ(server->log().find(mine->secretHex()), std::string::npos);
}

TEST_F(ServerFixture, DailyGoalsAndRemoteSettingsAreServed) {
    std::string mission = post("/GetMissions.php", "table=MissionsTovik").body;
    EXPECT_EQ(std::count(mission.begin(), mission.end(), ';'), 5) << mission;
    EXPECT_EQ(mission, post("/GetMissions.php", "table=MissionsTovik").body);
    std::string challenge = post("/GetChallenge.php", "table=ChallengeTovik").body;
    EXPECT_EQ(std::count(challenge.begin(), challenge.end(), ';'), 4) << challenge;
    EXPECT_EQ(post("/GetMissions.php", "table=ChallengeTovik").body, "Error");
    httplib::Client c("127.0.0.1", server->port());
    auto settings = c.Get("/remote-settings");
    ASSERT_TRUE(settings);
    EXPECT_NE(settings->body.find("\"moreAppsListCount\""), std::string::npos);
    auto health = c.Get("/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->body, R"({"status":"ok","database":"sqlite"})");
}

struct BadRequest {
    const char* path;
    std::string body;
    int status;
};
class MalformedRequest : public ServerFixture, public ::testing::WithParamInterface<BadRequest> {};

TEST_P(MalformedRequest, IsAnsweredErrorAndChangesNothing) {
    Answer a = post(GetParam().path, GetParam().body);
    EXPECT_EQ(a.status, GetParam().status);
    EXPECT_EQ(a.body, "Error");
    EXPECT_EQ(post("/GetScoreQuindle.php", "table=useQuindle&limit=30").body, "null");
    EXPECT_EQ(post("/GetDataMultiplayerQuindle.php", "table=useQuindle&limit=30").body, "null");
}

INSTANTIATE_TEST_SUITE_P(Requests, MalformedRequest, ::testing::Values(
    BadRequest{"/PostScoreQuindle.php", "", 400},
    BadRequest{"/PostScoreQuindle.php", "table=useQuindle", 400},
    BadRequest{"/PostScoreQuindle.php", postBody("a", 1, "de"), 400},
    BadRequest{"/PostScoreQuindle.php", postBody("a", 1, "DE%27%3B+DELETE+FROM+players_quindle%3B--"), 400},
    BadRequest{"/PostScoreQuindle.php", postBody("a", -5), 400},
    BadRequest{"/PostScoreQuindle.php", "table=x&" + postBody("a", 1).substr(16), 400},
    BadRequest{"/PostScoreQuindle.php", postBody(std::string(300, 'i'), 1), 400},
    BadRequest{"/PostScoreQuindle.php", postBody("a", 1) + "&pad=" + std::string(5000, 'p'), 413},
    BadRequest{"/PostScoreQuindle.php", "%%%", 400},
    BadRequest{"/GetScoreQuindle.php", "table=players_quindle&limit=30", 400},
    BadRequest{"/GetScoreQuindle.php", "table=useQuindle&limit=1%20OR%201", 400},
    BadRequest{"/GetScoreCountryQuindle.php", "table=useQuindle&limit=30&country=%27+OR+1%3D1", 400},
    BadRequest{"/GetScoreCountryQuindle.php", "table=useQuindle&limit=30", 400},
    BadRequest{"/GetChallenge.php", "", 400},
    BadRequest{"/NoSuchPage.php", "table=useQuindle", 404}));

TEST_F(ServerFixture, PostsSurviveARestartAndSigtermEndsCleanly) {
    ASSERT_EQ(post("/PostScoreQuindle.php", postBody("keep", 77)).body, "Done");
    server->process().signal(SIGTERM);
    EXPECT_EQ(server->process().wait(std::chrono::seconds(10)), 0);
    EXPECT_NE(server->log().find("event=stopped"), std::string::npos);
    server = std::make_unique<ScoreServerProcess>(dir / "data");
    ASSERT_TRUE(server->started()) << server->log();
    EXPECT_EQ(post("/GetScoreQuindle.php", "table=useQuindle&limit=30").body, "Ann;Null;77");
}

TEST_F(ServerFixture, NoConfirmedPostIsLostWhenTheServerIsKilled) {
    constexpr int kClients = 8;
    std::atomic<bool> stop = false;
    std::vector<std::vector<int>> confirmed(kClients);
    std::atomic<int> clientsConfirmed = 0;
    std::vector<std::thread> clients;
    const int port = server->port();
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            for (int i = 1; !stop; ++i) {
                Answer a = send(port, "/PostScoreQuindle.php", postBody("c" + std::to_string(c), i));
                if (a.body == "Done") {
                    confirmed[c].push_back(i);
                    if (confirmed[c].size() == 1) ++clientsConfirmed;
                }
                if (a.status < 0) return;
            }
        });
    // Kill while every client is mid-stream, however slow this machine is.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (clientsConfirmed < kClients && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    server->process().signal(SIGKILL);
    stop = true;
    for (auto& t : clients) t.join();
    server->process().wait(std::chrono::seconds(5));
    server = std::make_unique<ScoreServerProcess>(dir / "data");
    ASSERT_TRUE(server->started()) << server->log();
    std::string list = post("/GetScoreQuindle.php", "table=useQuindle&limit=30").body;
    int total = 0;
    for (int c = 0; c < kClients; ++c) {
        ASSERT_FALSE(confirmed[c].empty());
        total += static_cast<int>(confirmed[c].size());
        // Each client's scores rise, so its stored best is at least its last confirmed post.
        EXPECT_NE(list.find("Ann;Null;"), std::string::npos);
    }
    std::vector<int> stored;
    for (size_t at = 0; (at = list.find("Ann;Null;", at)) != std::string::npos; at += 9)
        stored.push_back(std::stoi(list.substr(at + 9)));
    std::vector<int> lastConfirmed;
    for (auto& c : confirmed) lastConfirmed.push_back(c.back());
    std::sort(stored.begin(), stored.end());
    std::sort(lastConfirmed.begin(), lastConfirmed.end());
    ASSERT_EQ(stored.size(), lastConfirmed.size()) << list;
    for (size_t i = 0; i < stored.size(); ++i) EXPECT_GE(stored[i], lastConfirmed[i]);
    EXPECT_GT(total, kClients);
}

TEST(ServerCommandLine, HelpBadSettingsAndRateLimit) {
    TempDir dir;
    auto [helpStatus, help] = testing_support::runToEnd({testing_support::scoreServerProgram().string(), "--help"},
                                                        dir / "help.out");
    EXPECT_EQ(helpStatus, 0);
    for (const char* word : {"--listen", "--data-dir", "--database", "--config", "QUINDLE_SCORE_ID_HASH_KEY"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    auto [badStatus, bad] = testing_support::runToEnd(
        {testing_support::scoreServerProgram().string(), "--listen", "nonsense", "--data-dir", dir.path().string()},
        dir / "bad.out");
    EXPECT_EQ(badStatus, 2) << bad;
    {
        std::ofstream config(dir / "server.json");
        // So slow a refill that no machine is slow enough to see one during the test.
        config << R"({"rateLimitPerSecond": 0.0001, "rateLimitBurst": 3, "idHashKey": "an-operator-key-123"})";
    }
    // The environment wins over the file.
    ScoreServerProcess limited(dir / "data", {"--config", (dir / "server.json").string()},
                               {{"QUINDLE_SCORE_RATE_LIMIT_BURST", "2"}});
    ASSERT_TRUE(limited.started()) << limited.log();
    std::vector<int> statuses;
    for (int i = 0; i < 5; ++i) statuses.push_back(send(limited.port(), "/GetScoreQuindle.php", "table=useQuindle").status);
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, 429, 429, 429}));
    httplib::Client c("127.0.0.1", limited.port());
    auto health = c.Get("/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 429) << "the health check, which asks the database, counts too";
    EXPECT_EQ(limited.log().find("an-operator-key-123"), std::string::npos) << "the key is never logged";
}

TEST(ServerOnPostgres, ServesTheSameBytes) {
    auto& cluster = scoretest::sharedCluster();
    if (!cluster.started()) GTEST_SKIP() << "no throwaway PostgreSQL server: " << cluster.problem();
    ASSERT_TRUE(cluster.createDatabase("server_test"));
    TempDir dir;
    ScoreServerProcess server(dir / "data", {"--database", cluster.url("server_test")});
    ASSERT_TRUE(server.started()) << server.log();
    EXPECT_EQ(send(server.port(), "/PostScoreQuindle.php", postBody("p", 42, "DE", 1)).body, "Done");
    EXPECT_EQ(send(server.port(), "/GetScoreCountryQuindle.php", "table=useQuindle&limit=30&country=DE").body,
              "Ann;Null;42");
    EXPECT_EQ(send(server.port(), "/GetDataMultiplayerQuindle.php", "table=useQuindle&limit=30").body, "Ann;Null;1");
    expectStrictUtf8(server.port());
    ASSERT_TRUE(cluster.createDatabase("server_friends_test"));
    ScoreServerProcess friends(dir / "friends", {"--database", cluster.url("server_friends_test")});
    ASSERT_TRUE(friends.started()) << friends.log();
    expectRanksAndFriends(friends.port());
}
