// The online side of the real game against a real score server on loopback:
// a run posts its score, the results page shows the lists in order with ranks,
// the next run's score-to-beat panel shows and passes the next rival; and with
// the server down, slow or answering garbage every page still works and the
// score reaches the server once it is back; friends kept from a list row, the
// rooms dialog's ranking, and pictures of the pages in three languages.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "GameOutput.h"
#include "support/FakeScoreServer.h"
#include "support/PictureFile.h"
#include "support/ProcessRunner.h"
#include "support/ScoreServerProcess.h"
#include "support/TempDir.h"

namespace {
using nlohmann::json;

// Script lines: the menu, then a run that ends with `score` and the page after it.
std::string RunEndingWith(int score) {
    return "wait-page containMainGame 10\nset gameGuide NO\nset bonusFirst 1\ntap 240 400\nwait-until play 5\nwait 1\n"
           "set scorePlayer " + std::to_string(score) + "\nset statusGame over\ncall HandleGameOver\n";
}

class OnlinePagesRun : public ::testing::Test {
protected:
    testing_support::ProcessResult Game(const std::string& server, const std::string& script) {
        return testing_support::runProcess(QUINDLE_EXECUTABLE,
                                           {"--headless", "--seed", "5", "--data-dir", (dir / "game").string(),
                                            "--score-server", server, "--script", "-"},
                                           script);
    }
    static void PostPlayer(int port, const std::string& id, const std::string& name, int score, int wins) {
        httplib::Client c("127.0.0.1", port);
        auto r = c.Post("/PostScoreQuindle.php",
                        "table=useQuindle&idUser=" + id + "&name=" + name + "&avatar=Null&score=" + std::to_string(score) +
                            "&country=US&win=" + std::to_string(wins) + "&lose=0&fail=0",
                        "application/x-www-form-urlencoded");
        ASSERT_TRUE(r && r->body == "Done");
    }
    static int FreePort() {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(s);
        return ntohs(a.sin_port);
    }
    static std::vector<std::string> Names(const json& list) {
        std::vector<std::string> out;
        for (const json& row : list["rows"]) out.push_back(std::to_string(row[0].get<int>()) + " " + row[1].get<std::string>());
        return out;
    }
    testing_support::TempDir dir;
};
}  // namespace

TEST_F(OnlinePagesRun, ARunPostsItsScoreAndTheNextRunPassesTheRivalsOneByOne) {
    testing_support::ScoreServerProcess server(dir / "score");
    ASSERT_TRUE(server.started()) << server.log();
    PostPlayer(server.port(), "a", "Ada", 900, 1);
    PostPlayer(server.port(), "b", "Bo", 600, 3);
    PostPlayer(server.port(), "c", "Cy", 200, 0);
    auto first = Game(server.baseUrl(), RunEndingWith(50) + "wait-page containAchievement 2\nwait 1\nwait-online 10\ndump\n"
                                        "click ButtonTopMultiplayer\nwait 0.5\ndump\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    auto d = game_output::Dumps(first.out);
    ASSERT_EQ(d.size(), 2u);
    const json& results = d[0]["online"]["results"];
    EXPECT_EQ(Names(results["world"]), (std::vector<std::string>{"1 Ada", "2 Bo", "3 Cy", "4 No name"}))
        << "the player's first record of 100 is posted";
    EXPECT_EQ(Names(results["country"]), Names(results["world"])) << "all of them in the US, as the desktop's language says";
    EXPECT_EQ(Names(results["multiplayer"]), (std::vector<std::string>{"1 Bo", "2 Ada"}));
    EXPECT_EQ(results["tab"], "country");
    EXPECT_EQ(d[1]["online"]["results"]["tab"], "multiplayer");
    EXPECT_GE(d[0]["online"]["posts"]["sent"].get<int>(), 2) << "the run set-up's post and the results page's";

    // The next run: rivals above the record of 100, the weakest first.
    auto second = Game(server.baseUrl(), "wait-page containMainGame 10\nset gameGuide NO\ntap 240 400\nwait-until play 5\n"
                                         "wait 1\nwait-online 10\ndump\nset scorePlayer 250\nwait 0.2\ndump\nset scorePlayer 650\nwait 0.2\ndump\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    auto s = game_output::Dumps(second.out);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0]["fbNameEnemy"], json::array({"Ada", "Bo", "Cy"}));
    EXPECT_EQ(s[0]["totalScoreNow"], 200) << "Cy, the next one to beat";
    EXPECT_EQ(s[1]["totalScoreNow"], 600) << "Cy passed, Bo next";
    EXPECT_EQ(s[2]["totalScoreNow"], 900);
    EXPECT_EQ(s[2]["fbNameEnemy"], json::array({"Ada"}));
}

TEST_F(OnlinePagesRun, APlayerAddedFromAListRowStaysOnTheFriendsTabBesideThePlayerWithTheRanks) {
    testing_support::ScoreServerProcess server(dir / "score");
    ASSERT_TRUE(server.started()) << server.log();
    PostPlayer(server.port(), "a", "Ada", 900, 1);
    // The only friend button shown (Ada's: the player's own row has none), then the friends tab.
    auto first = Game(server.baseUrl(), RunEndingWith(50) + "wait-page containAchievement 2\nwait 6\ndump\n"
                                        "click ButtonFriend\nclick ButtonTopFriend\nwait 6\ndump\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    auto d = game_output::Dumps(first.out);
    ASSERT_EQ(d.size(), 2u);
    const json& before = d[0]["online"]["results"];
    EXPECT_EQ(Names(before["friends"]), (std::vector<std::string>{"1 No name"})) << "never an empty tab: the player";
    EXPECT_EQ(before["ranks"], (json{{"world", 2}, {"country", 2}, {"multiplayer", 0}, {"score", "100"}, {"wins", "0"}}));
    EXPECT_EQ(before["world"]["ownRank"], false) << "the player's row is in the list: not repeated below it";
    EXPECT_EQ(before["multiplayer"]["ownRank"], false) << "no race yet: no place shown";
    EXPECT_EQ(d[1]["online"]["friends"], (json::array({json::array({"Ada", "900"})})));
    EXPECT_EQ(d[1]["online"]["results"]["tab"], "friends");
    EXPECT_EQ(Names(d[1]["online"]["results"]["friends"]), (std::vector<std::string>{"1 Ada", "2 No name"}));

    // The next launch asks the server for the friend kept; with the server gone the tab shows them as last seen.
    PostPlayer(server.port(), "a", "Ada", 1200, 1);
    auto second = Game(server.baseUrl(), "wait-page containMainGame 10\nclick ButtonTopRun\nwait-page containAchievement 2\n"
                                         "wait 6\nclick ButtonTopFriend\ndump\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    auto s = game_output::Dumps(second.out);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0]["online"]["results"]["friends"]["rows"][0], json::array({1, "Ada", "1200"}));
    auto offline = Game("http://127.0.0.1:9/", "wait-page containMainGame 10\nclick ButtonTopRun\n"
                                               "wait-page containAchievement 2\nwait 1\ndump\nquit\n");
    ASSERT_EQ(offline.exitCode, 0) << offline.err;
    auto o = game_output::Dumps(offline.out);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(Names(o[0]["online"]["results"]["friends"]), (std::vector<std::string>{"1 Ada", "2 No name"}));
}

TEST_F(OnlinePagesRun, TheRoomsDialogsRankingPostsThenShowsTheMultiplayerListAndThePlayersPlace) {
    testing_support::ScoreServerProcess server(dir / "score");
    ASSERT_TRUE(server.started()) << server.log();
    PostPlayer(server.port(), "a", "Ada", 900, 1);
    PostPlayer(server.port(), "b", "Bo", 600, 3);
    // A race won since the last post: the ranking's own post carries it, so the player stands among the racers.
    auto r = Game(server.baseUrl(), "wait-page containMainGame 10\nset winNow 2\nopen networkBox\nwait 0.5\n"
                                    "click ButtonRanking\nwait 6\ndump\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto d = game_output::Dumps(r.out);
    ASSERT_EQ(d.size(), 1u);
    const json& ranking = d[0]["online"]["roomsRanking"];
    EXPECT_EQ(ranking["statusPost"], true);
    EXPECT_EQ(Names(ranking), (std::vector<std::string>{"1 Bo", "2 No name", "3 Ada"}));
    EXPECT_EQ(ranking["loading"], false);
    EXPECT_EQ(ranking["ownRank"], false) << "the player's row is in the list: not repeated below it";
}

TEST_F(OnlinePagesRun, WithTheServerDownThePagesWorkAndTheScoreGoesOutOnceItIsBack) {
    // A port nobody listens on yet: the server comes up there during the run.
    const int port = FreePort();
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";
    testing_support::ProcessResult r;
    std::thread game([&] {
        r = Game(url, RunEndingWith(50) + "wait-page containAchievement 2\nwait 2\ndump\nclick ButtonTopWorld\nwait 1\n"
                      "click ButtonHome\nwait-page containMainGame 2\nwait 900\ndump\nquit\n");
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the game runs its clock faster than this
    testing_support::ScoreServerProcess server(dir / "score", {}, {}, port);
    game.join();
    ASSERT_TRUE(server.started()) << server.log();
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto d = game_output::Dumps(r.out);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["page"], "containAchievement");
    EXPECT_GE(d[1]["online"]["posts"]["sent"].get<int>(), 1) << d[1]["online"].dump();
    httplib::Client c("127.0.0.1", port);
    auto list = c.Post("/GetScoreQuindle.php", "table=useQuindle&limit=30", "application/x-www-form-urlencoded");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->body, "No name;Null;100");
}

TEST_F(OnlinePagesRun, ASlowOrGarbageServerHoldsNothingUpAndShowsNothingBroken) {
    for (onlinetest::FakeReply reply : {onlinetest::FakeReply{200, "Done", "text/plain", std::chrono::milliseconds(11000)},
                                        onlinetest::FakeReply{200, "\x01\xff;;\n;x\nnull;", "text/plain"}}) {
        onlinetest::FakeScoreServer fake;
        fake.reply(reply);
        auto r = Game(fake.baseUrl(), RunEndingWith(50) + "wait-page containAchievement 2\nwait 3\ndump\n"
                                      "click ButtonTopWorld\nclick ButtonPlay\nwait-until play 5\ndump\nquit\n");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        auto d = game_output::Dumps(r.out);
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[0]["online"]["results"]["world"]["rows"], json::array()) << "no list shown from a bad answer";
        EXPECT_EQ(d[1]["statusGame"], "play") << "the next run starts";
    }
}

// Pictures of the online pages in English, Arabic and Japanese: the results page with its
// lists, the share box, and the rooms dialog's multiplayer ranking.
namespace {
bool Gold(engine::Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f; }
bool RowWhite(engine::Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }
bool DarkText(engine::Color c) { return c.r < 0.3f && c.g < 0.35f && c.b < 0.5f; }

// How many pixels of the band of rows [top, bottom) (counted from the top) pass `test`.
class OnlinePictures : public OnlinePagesRun, public ::testing::WithParamInterface<int> {};

TEST_P(OnlinePictures, ResultsShareBoxAndRoomsRankingShowTheirContent) {
    testing_support::ScoreServerProcess server(dir / "score");
    ASSERT_TRUE(server.started()) << server.log();
    PostPlayer(server.port(), "a", "Ada", 900, 1);
    PostPlayer(server.port(), "b", "Bo", 600, 3);
    PostPlayer(server.port(), "c", "Cy", 200, 2);
    const std::string lang = std::to_string(GetParam());
    auto results = dir / ("results-" + lang + ".png"), share = dir / ("share-" + lang + ".png"),
         ranking = dir / ("ranking-" + lang + ".png");
    const std::string script =
        "set clickRate 1\nset indexLanguage " + lang +
        "\nwait-page containMainGame 10\nset gameGuide NO\nset bonusFirst 1\ntap 240 400\nwait-until play 5\nwait 1\n"
        "set scorePlayer 50\nset statusGame over\ncall HandleGameOver\nwait-page containAchievement 2\nwait 6\n"
        "screenshot " + results.string() + "\nclick ButtonHome\nwait-page containMainGame 2\nwait 1\nopen shareFBBox\n"
        "wait 0.6\nscreenshot " + share.string() + "\nclick ButtonClose\nwait 1\nopen networkBox\nwait 0.6\n"
        "click ButtonRanking\nwait 6\nscreenshot " + ranking.string() + "\nquit\n";
    auto r = testing_support::runProcess(QUINDLE_EXECUTABLE,
                                         {"--offscreen", "--seed", "7", "--data-dir", (dir / "game").string(),
                                          "--score-server", server.baseUrl(), "--script", "-"},
                                         script);
    if (r.exitCode == 1 && r.err.find("no window or OpenGL") != std::string::npos) GTEST_SKIP() << "no OpenGL here";
    ASSERT_EQ(r.exitCode, 0) << r.err;
    testing_support::keepScreenshots({results, share, ranking});
    std::optional<engine::Picture> p = testing_support::loadPicture(results), s = testing_support::loadPicture(share),
                                   k = testing_support::loadPicture(ranking);
    ASSERT_TRUE(p && s && k);
    // The country tab: four white rows with their dark names and scores, the player's place below.
    EXPECT_GT(testing_support::countIn(*p, 360, 600, RowWhite), 40000) << "the list's rows";
    EXPECT_GT(testing_support::countIn(*p, 360, 600, DarkText), 1500) << "names and scores on the rows";
    // The share box: its gold title and the note's lines.
    EXPECT_GT(testing_support::countIn(*s, 235, 300, Gold), 150) << "the share box's title";
    EXPECT_GT(testing_support::countIn(*s, 320, 470, RowWhite), 800) << "the note";
    // The rooms dialog's ranking: rows of the multiplayer list.
    EXPECT_GT(testing_support::countIn(*k, 150, 400, RowWhite), 40000) << "the ranking's rows";
    EXPECT_GT(testing_support::countIn(*k, 150, 400, DarkText), 1500) << "names and wins on the rows";
}

INSTANTIATE_TEST_SUITE_P(Languages, OnlinePictures, ::testing::Values(0, 6, 7));  // English, Arabic, Japanese

}  // namespace
