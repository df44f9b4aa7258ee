// Two real games race each other through a real quindle-rooms on loopback:
// they meet by quick match, start together, see each other's live picture,
// and the first to drop out loses while the other wins and climbs the win
// ladder. A game that freezes mid-race loses by a broken link, and the other
// is not left waiting.
#include <gtest/gtest.h>
#include <signal.h>

#include <httplib.h>

#include <cstdlib>
#include <set>
#include <tuple>

#include "RaceGames.h"
#include "support/PictureFile.h"
#include "support/ScoreServerProcess.h"

namespace {
using namespace race_test;

// Kept in the build folder, to be looked at.
fs::path Shot(const std::string& name) { return fs::path(QUINDLE_BUILD_DIR) / ("race_" + name + ".png"); }

// The share of the pixels in the rectangle (screenshot pixels, top left origin) that `is` holds for.
double Share(const engine::Picture& p, int x0, int y0, int x1, int y1, const std::function<bool(int r, int g, int b)>& is) {
    int hits = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
            hits += is(px[0], px[1], px[2]) ? 1 : 0;
        }
    return all ? static_cast<double>(hits) / all : 0;
}

class RaceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(server.port(), 0) << server.log(); }

    // Both open the find-opponent box and wait for the race to run on both.
    void Meet(Game& a, Game& b) {
        a.Send("open findOpponentsBox");
        b.Send("open findOpponentsBox");
        auto racing = [](const json& d) { return RaceState(d) == "racing" && d["statusGame"] == "play"; };
        ASSERT_TRUE(Drive({&a, &b}, [&] { return racing(a.last) && racing(b.last); }, 40))
            << Brief(a.last) << "\n" << Brief(b.last) << a.Errors();
    }

    testing_support::TempDir dir;
    RoomServer server{dir.path()};
};

TEST_F(RaceTest, TheFirstToCrashLosesAndTheOtherWinsItsLadderCoins) {
    bool pictures = CanDrawOffscreen();
    fs::create_directories(dir / "score");
    testing_support::ScoreServerProcess scores(dir / "score");
    ASSERT_TRUE(scores.started()) << scores.log();
    // Only Bob reaches the score server: two games on one machine share its device id, so they are one player there.
    Game alice("Alice", dir.path(), server.port(), pictures, 3);
    Game bob("Bob", dir.path(), server.port(), pictures, 4, scores.baseUrl());
    bob.Send("set fbName Bob");
    bob.Send("set totalWin 2");  // the next win is the third: 1000 coins
    for (Game* g : {&alice, &bob}) g->Send("autoplay on");
    Meet(alice, bob);

    std::optional<long> startA = alice.RaceStartMs(), startB = bob.RaceStartMs();
    ASSERT_TRUE(startA && startB) << alice.Log();
    // One message apart: the sender's frame and the receiver's next one. A frame of the sanitized
    // build drawn by llvmpipe on a busy machine takes up to about 80 ms, so a few frames are 250 ms.
    EXPECT_LT(std::labs(*startA - *startB), 250) << "both start within a few frames of each other";
    EXPECT_FALSE(HasDialog(alice.last, "findOpponentsBox")) << Brief(alice.last);
    EXPECT_FALSE(HasDialog(alice.last, "mesPauseGame"));

    // Alice stops steering and crashes; Bob's bot keeps running, and he picks up two keys on the way.
    Drive({&alice, &bob}, [] { return true; }, 5, 2.0);
    if (pictures) {
        bob.Send("screenshot " + Shot("pane").string());
        ASSERT_FALSE(bob.Look().is_null());
        std::optional<engine::Picture> pane = testing_support::loadPicture(Shot("pane"));
        ASSERT_TRUE(pane && pane->width == 480) << Shot("pane");
        // The opponent panel's live picture, top right: Alice's street, not an empty frame.
        std::set<int> colours;
        for (int y = 160; y < 300; y += 2)
            for (int x = 345; x < 455; x += 2) {
                const uint8_t* px = &pane->rgba[(static_cast<size_t>(y) * pane->width + x) * 4];
                colours.insert(px[0] / 16 * 256 + px[1] / 16 * 16 + px[2] / 16);
            }
        EXPECT_GT(colours.size(), 20u) << "the live picture shows a scene: " << Shot("pane");
    }
    bob.Send("pickup key");
    bob.Send("pickup key");
    alice.Send("autoplay off");
    auto won = [](const json& d) { return d["race"]["result"] == "win" && d["statusGame"] == "stop"; };
    auto lost = [](const json& d) { return d["race"]["result"] == "lose" && HasDialog(d, "resultOnlineBox"); };
    ASSERT_TRUE(Drive({&alice, &bob}, [&] { return lost(alice.last) && won(bob.last); }, 90))
        << Brief(alice.last) << "\n" << Brief(bob.last);
    EXPECT_EQ(alice.last["dialogs"], json::array({"resultOnlineBox"})) << "a race offers no revive: " << Brief(alice.last);
    EXPECT_EQ(bob.last["totalWin"], 3);
    EXPECT_EQ(bob.last["bonusWin"], 1);
    EXPECT_EQ(bob.last["totalCoin"], 1000) << "the third win pays 1000 coins on the result stage";
    EXPECT_TRUE(HasDialog(bob.last, "resultOnlineBox")) << Brief(bob.last);
    EXPECT_FALSE(bob.last["startViewOnline"].get<bool>());
    if (pictures) {
        EXPECT_GT(bob.last["race"]["picturesShown"].get<int>(), 10) << "Bob saw Alice's run";
        EXPECT_GT(alice.last["race"]["picturesShown"].get<int>(), 10) << "Alice saw Bob's run";
        // The result stage fills the screen in the result's colour: nothing of the track stands in front of it.
        auto green = [](int r, int g, int b) { return g > r + 40 && g > b + 40; };
        auto red = [](int r, int g, int b) { return r > g + 40 && r > b + 40; };
        for (auto [game, name, colour] : {std::tuple{&bob, "win", +green}, std::tuple{&alice, "lose", +red}}) {
            game->Send("screenshot " + Shot(name).string());
            ASSERT_FALSE(game->Look().is_null());
            std::optional<engine::Picture> stage = testing_support::loadPicture(Shot(name));
            ASSERT_TRUE(stage && stage->width == 480) << Shot(name);
            EXPECT_GT(Share(*stage, 0, 420, 55, 640, colour), 0.9) << Shot(name);
            EXPECT_GT(Share(*stage, 425, 420, 480, 640, colour), 0.9) << Shot(name);
        }
    }

    // OKAY banks the run's coins and stock and goes back to the menu.
    int coinsOfRun = bob.last["coinPlayer"].get<int>();
    const json keys = bob.last["totalKey"];
    ASSERT_GE(keys.get<int>(), 2);
    bob.Send("click ButtonOkay");
    ASSERT_TRUE(Drive({&alice, &bob}, [&] { return bob.last["statusGame"] == "menu" && bob.last["dialogs"].empty(); }, 10))
        << Brief(bob.last);
    EXPECT_EQ(bob.last["totalCoin"], 1000 + coinsOfRun);

    // The win went out in a score post of its own, and its counter was emptied once the post was stored;
    // Alice's loss waits for a server that does not answer.
    ASSERT_TRUE(Drive({&alice, &bob}, [&] { return bob.last["winNow"] == 0; }, 20)) << Brief(bob.last);
    EXPECT_EQ(bob.last["loseNow"], 0);
    EXPECT_EQ(alice.last["loseNow"], 1);
    EXPECT_EQ(alice.last["winNow"], 0);
    httplib::Client client("127.0.0.1", scores.port());
    auto list = client.Post("/GetDataMultiplayerQuindle.php", "table=useQuindle&limit=30", "application/x-www-form-urlencoded");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->body, "Bob;Null;1") << "Bob's one win is on the multiplayer list";
    EXPECT_EQ(alice.Quit(), 0);
    EXPECT_EQ(bob.Quit(), 0);
    std::string saved = engine::readWholeFile(bob.Folder() / "data" / "preferences.json").value_or("");
    EXPECT_NE(saved.find("\"SaveBonusWinFirst\""), std::string::npos);
    auto reopened = testing_support::runProcess(QUINDLE_EXECUTABLE, {"--headless", "--data-dir", (bob.Folder() / "data").string(),
                                                                     "--script", "-"},
                                                "dump\nquit\n");
    ASSERT_EQ(reopened.exitCode, 0) << reopened.err;
    json again = json::parse(reopened.out, nullptr, false);
    EXPECT_EQ(again["totalKey"], keys) << "the keys picked up in the race were kept";
    EXPECT_EQ(again["totalWin"], 3);
}

TEST_F(RaceTest, AFrozenGameLosesByABrokenLinkAndTheOtherWinsWithoutWaiting) {
    Game alice("Alice", dir.path(), server.port(), false, 5);
    Game bob("Bob", dir.path(), server.port(), false, 6);
    for (Game* g : {&alice, &bob}) g->Send("autoplay on");
    Meet(alice, bob);

    bob.Signal(SIGSTOP);  // as a machine that hangs, or a player who walked into a tunnel
    auto won = [](const json& d) { return d["race"]["result"] == "win"; };
    // The server drops a peer silent for 2 s; the win follows at once.
    EXPECT_TRUE(Drive({&alice}, [&] { return won(alice.last); }, 15)) << Brief(alice.last);
    EXPECT_EQ(alice.last["winNow"], 1);
    EXPECT_EQ(alice.last["failNow"], 0);

    bob.Signal(SIGCONT);
    auto failed = [](const json& d) { return d["failNow"] == 1 && d["race"]["result"] == "lose"; };
    EXPECT_TRUE(Drive({&alice, &bob}, [&] { return failed(bob.last); }, 30))
        << "the woken game finds its link gone: " << Brief(bob.last);
    EXPECT_EQ(bob.last["loseNow"], 1);
    EXPECT_EQ(bob.last["winNow"], 0);
    EXPECT_EQ(alice.Quit(), 0);
    EXPECT_EQ(bob.Quit(), 0);
}

// The rooms dialog's way: a random join with no room open refused, a named
// room made, its name refused to a second maker, joined from the list, the
// joiner kicked (the master keeps the room, the kicked player may not come
// back), and the race started by the master.
TEST_F(RaceTest, ANamedRoomIsJoinedFromTheListKickedAndStartedByItsMaster) {
    Game alice("Alice", dir.path(), server.port(), false, 9);
    Game bob("Bob", dir.path(), server.port(), false, 10);
    Game carol("Carol", dir.path(), server.port(), false, 11);
    std::vector<Game*> all{&alice, &bob, &carol};
    auto message = [](const json& d) { return d["race"]["message"]; };
    for (Game* g : all) g->Send("set nameRoomOnline Garden");
    alice.Send("open networkBox");
    ASSERT_TRUE(Drive(all, [&] { return alice.last["race"]["state"] == "lobby"; }, 30)) << Brief(alice.last);
    alice.Send("click ButtonJoinRandom");  // no room is open yet
    ASSERT_TRUE(Drive(all, [&] { return !message(alice.last).is_null(); }, 10)) << Brief(alice.last);
    EXPECT_EQ(message(alice.last), "No room is found at this time, please create a new room!") << "told once the server said no";
    Drive(all, [&] { return message(alice.last).is_null(); }, 3);
    alice.Send("click ButtonCreateRoom");
    ASSERT_TRUE(Drive(all, [&] { return HasDialog(alice.last, "roomBox") && RaceState(alice.last) == "waiting"; }, 10))
        << Brief(alice.last);
    EXPECT_EQ(alice.last["listNamePlayer"], json::array({"Alice"}));

    carol.Send("open networkBox");
    ASSERT_TRUE(Drive(all, [&] { return RaceState(carol.last) == "lobby"; }, 10)) << Brief(carol.last);
    carol.Send("click ButtonCreateRoom");
    ASSERT_TRUE(Drive(all, [&] { return !message(carol.last).is_null(); }, 10)) << Brief(carol.last);
    EXPECT_EQ(message(carol.last), "Room name already exists, please enter another name!") << "told once the server said no";
    EXPECT_EQ(RaceState(carol.last), "lobby");

    bob.Send("open networkBox");
    Drive(all, [] { return false; }, 4);  // the list comes every 3 s
    bob.Send("click Item(Clone)");
    ASSERT_TRUE(Drive(all, [&] { return alice.last["listNamePlayer"].size() == 2 && bob.last["listNamePlayer"].size() == 2; }, 10))
        << Brief(alice.last) << "\n" << Brief(bob.last);
    EXPECT_EQ(alice.last["listNamePlayer"], json::array({"Alice", "Bob"}));
    EXPECT_EQ(bob.last["listNamePlayer"], json::array({"Alice", "Bob"}));
    EXPECT_TRUE(HasDialog(bob.last, "roomBox"));

    alice.Send("click ButtonKick");
    auto kicked = [&] { return RaceState(bob.last) == "lobby" && !HasDialog(bob.last, "roomBox"); };
    ASSERT_TRUE(Drive(all, [&] { return kicked() && alice.last["listNamePlayer"].size() == 1; }, 10))
        << "the kicked player's room dialog closes: " << Brief(alice.last) << "\n" << Brief(bob.last);
    EXPECT_EQ(RaceState(alice.last), "waiting") << "the master keeps its room";
    bob.Send("open networkBox");
    Drive(all, [] { return false; }, 4);
    bob.Send("click Item(Clone)");
    ASSERT_TRUE(Drive(all, [&] { return !message(bob.last).is_null(); }, 10)) << Brief(bob.last);
    EXPECT_EQ(message(bob.last), "The race was started in this room, please choose another room!");

    Drive(all, [] { return false; }, 1);  // the message goes
    carol.Send("click Item(Clone)");
    ASSERT_TRUE(Drive(all, [&] { return alice.last["listNamePlayer"] == json::array({"Alice", "Carol"}); }, 10))
        << Brief(alice.last);
    alice.Send("click ButtonStart");
    auto racing = [](const json& d) { return RaceState(d) == "racing" && d["statusGame"] == "play"; };
    ASSERT_TRUE(Drive(all, [&] { return racing(alice.last) && racing(carol.last); }, 20))
        << Brief(alice.last) << "\n" << Brief(carol.last);
    EXPECT_TRUE(alice.last["dialogs"].empty()) << Brief(alice.last);
    EXPECT_EQ(RaceState(bob.last), "lobby");
    for (Game* g : all) EXPECT_EQ(g->Quit(), 0);
}

}  // namespace
