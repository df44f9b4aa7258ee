// Twenty minutes of game time in the sanitized game, against the real score
// and room servers on loopback. The bot plays; every 30 s the player looks
// away, the hero crashes, and the test plays the player's part: a revive paid
// with keys, the next crash declined (by a tap or by letting the offer run
// out), the welcome bonus taken, the page after the run left by PLAY or by HOME
// and a tap, then the bot again. It checks what a player would see: every run
// ended and banked, keys paid and saved, the record kept, and the save whole
// when a second process loads it.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <iostream>

#include "platform/storage/AtomicFile.h"
#include "support/ChildProcess.h"
#include "support/LineProcess.h"
#include "support/ProcessRunner.h"
#include "support/ScoreServerProcess.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kGameSeconds = 20 * 60;
constexpr double kLookAwayEvery = 30;  // game seconds
constexpr double kLookEvery = 0.5;     // game seconds between two looks at the game
constexpr double kEpisodeLimit = 60;   // a crash, its dialogs and the next start take far less
constexpr int kKeysAtStart = 200;
constexpr int kWelcomeBonus = 5000;
const char* const kPagesAfterRun[] = {"containAchievement", "containHighScore", "containOpenBox"};

bool Has(const json& list, const char* name) {
    for (const json& e : list)
        if (e == name) return true;
    return false;
}

bool Running(const json& d) {
    const json& s = d["statusGame"];
    return s == "play" || s == "flyScene" || s == "bonusEffect";
}

bool AfterRun(const json& d) {
    for (const char* page : kPagesAfterRun)
        if (d["page"] == page) return true;
    return false;
}

// What a failure message needs of a dump.
std::string Brief(const json& d) {
    json b = json::object();
    for (const char* key : {"t", "statusGame", "page", "dialogs", "coinPlayer", "totalCoin", "totalKey", "timeSaveMe",
                            "scorePlayer", "totalScore"})
        if (d.contains(key)) b[key] = d[key];
    return b.dump();
}

// The player's side of the session, and what it counted.
class Player {
public:
    Player(testing_support::LineProcess& game, fs::path save) : game_(game), save_(std::move(save)) {}

    int runs = 0, crashes = 0, revives = 0, gameOvers = 0, records = 0, restartsByPlay = 0, restartsByHome = 0;
    int declinedByTap = 0, declinedByCountdown = 0;
    long long coinsBanked = 0;  // coinPlayer of every ended run
    long long boxCoins = 0;     // coins the mystery boxes gave
    json last;

    bool Look() {
        game_.writeLine("wait " + std::to_string(kLookEvery));
        game_.writeLine("dump");
        std::optional<std::string> line = game_.readLine(std::chrono::seconds(120));
        if (!line) return false;
        last = json::parse(*line, nullptr, false);
        return !last.is_discarded();
    }

    void React() {
        json before = std::move(previous_);
        previous_ = last;
        Count(before);
        if (keysToCheck_) {
            keysToCheck_ = false;
            EXPECT_EQ(Saved("SaveKey"), std::to_string(savedKeys_)) << "a key revive saves the keys left at once";
        }
        const json& dialogs = last["dialogs"];
        if (Has(dialogs, "mesSaveMeBox")) return ReviveOffer();
        if (Has(dialogs, "bonusFirstBox")) {
            bonusThisRun_ = true;
            return Do("click ButtonBonusFirst");
        }
        if (Has(dialogs, "rateBox")) return Do("click ButtonClose");
        ASSERT_TRUE(dialogs.empty()) << "a dialog the player did not expect: " << Brief(last);
        if (AfterRun(last)) return PageAfterRun(before);
        if (last["statusGame"] == "menu" && last["page"] == "containMainGame" && !botOn_) return Do("tap 240 400");
        if (Running(last)) PlayOrLookAway();
    }

    void Bot(bool on) {
        if (on == botOn_) return;
        botOn_ = on;
        Do(on ? "autoplay on" : "autoplay off");
    }

    double t() const { return last["t"].get<double>(); }
    bool Stuck() const { return episodeStart_ >= 0 && t() - episodeStart_ > kEpisodeLimit; }
    int SavedKeys() const { return savedKeys_; }

private:
    void Do(const std::string& line) { game_.writeLine(line); }

    std::string Saved(const char* key) const {
        std::string text = engine::readWholeFile(save_).value_or("");
        json j = json::parse(text, nullptr, false);
        if (j.is_discarded()) return "<unreadable>";
        return j.contains("values") && j["values"].contains(key) ? j["values"][key].value("s", "<not a text>")
                                                                  : "<absent>";
    }

    void Count(const json& before) {
        const json& status = last["statusGame"];
        if ((status == "start" || Running(last)) &&
            (before.is_null() || before["statusGame"] == "menu" || AfterRun(before))) {
            ++runs;
            bonusThisRun_ = false;
            episode_ = false;
        }
        if (status == "over" && !before.is_null() && Running(before)) {
            ++crashes;
            coinsAtCrash_ = last["totalCoin"].get<long long>();
            recordAtCrash_ = last["totalScore"].get<double>();
            if (!episode_) StartEpisode();  // the player takes over whatever crashed
        }
    }

    void StartEpisode() {
        episode_ = true;
        episodeStart_ = t();
        Bot(false);
    }

    // The first offer of an episode is taken with keys; the next one declined,
    // one time in four by letting its countdown run out.
    void ReviveOffer() {
        int price = 1 << last["timeSaveMe"].get<int>();
        int keys = last["totalKey"].get<int>();
        if (!revivedThisEpisode_ && keys >= price) {
            revivedThisEpisode_ = true;
            ++revives;
            savedKeys_ = keys - price;
            keysToCheck_ = true;
            return Do("click ButtonSaveMe");
        }
        if (declineChoice_ % 4 == 3) {
            if (!countdownCounted_) ++declinedByCountdown;
            countdownCounted_ = true;
            return;  // it runs out by itself
        }
        ++declinedByTap;
        Do("tap 240 60");
    }

    // The first page after a run checks what the run banked; the new-record
    // page and the mystery boxes are tapped through (a box's tap waits out its
    // opening), and the results page is left by PLAY or HOME.
    void PageAfterRun(const json& before) {
        if (before.is_null() || !AfterRun(before)) Banked();
        const json& page = last["page"];
        if (page == "containHighScore" || page == "containOpenBox") return Do("tap 240 400");
        ASSERT_FALSE(!before.is_null() && before["page"] == "containAchievement") << "PLAY or HOME did nothing: "
                                                                                   << Brief(last);
        boxCoins += last["totalCoin"].get<long long>() - coinsAfterRun_;
        bool byPlay = gameOvers % 2 == 1;
        (byPlay ? restartsByPlay : restartsByHome)++;
        Do(byPlay ? "click ButtonPlay" : "click ButtonHome");
        ++declineChoice_;
        revivedThisEpisode_ = countdownCounted_ = false;
    }

    // What a run left when it ended, before the mystery boxes add their rewards.
    void Banked() {
        ++gameOvers;
        long long coins = last["coinPlayer"].get<long long>();
        long long expected = coinsAtCrash_ + coins + (bonusThisRun_ ? kWelcomeBonus : 0);
        EXPECT_EQ(last["totalCoin"].get<long long>(), expected) << "the run's coins are banked once: " << Brief(last);
        EXPECT_EQ(Saved("SaveCoin"), std::to_string(expected)) << "and saved at once";
        coinsAfterRun_ = expected;
        coinsBanked += coins;
        savedKeys_ = last["totalKey"].get<int>();  // with the keys picked up in the run
        double score = last["scorePlayer"].get<double>();
        bool record = last["page"] == "containHighScore";
        EXPECT_EQ(record, score > recordAtCrash_) << "the new-record page shows exactly when the record is beaten: "
                                                  << Brief(last);
        records += record;
    }

    // Back to the bot once a new run is under way; every 30 s the player looks
    // away, but not in the tutorial: its prompts wait for the gesture, so nothing would crash.
    void PlayOrLookAway() {
        if (episode_) return;
        if (!botOn_) {
            episodeStart_ = -1;
            return Bot(true);
        }
        if (t() >= nextLookAway_ && last["gameGuide"] == "NO") {
            nextLookAway_ = t() + kLookAwayEvery;
            StartEpisode();
        }
    }

    testing_support::LineProcess& game_;
    fs::path save_;
    json previous_;
    bool botOn_ = false, episode_ = false, bonusThisRun_ = false, revivedThisEpisode_ = false;
    bool countdownCounted_ = false, keysToCheck_ = false;
    int declineChoice_ = 0;
    int savedKeys_ = kKeysAtStart;
    long long coinsAtCrash_ = 0, coinsAfterRun_ = 0;
    double recordAtCrash_ = 0;
    double nextLookAway_ = kLookAwayEvery;
    double episodeStart_ = -1;
};

class Soak : public ::testing::Test {
protected:
    static fs::path RoomServerProgram() { return fs::path(QUINDLE_BUILD_DIR) / "server" / "rooms" / "quindle-rooms"; }
    std::vector<std::string> GameArgs(int scorePort, int roomPort) const {
        return {QUINDLE_EXECUTABLE, "--headless", "--seed", "11", "--data-dir", (dir / "game").string(),
                "--score-server", "http://127.0.0.1:" + std::to_string(scorePort) + "/",
                "--room-server", "127.0.0.1:" + std::to_string(roomPort), "--script", "-"};
    }
    static bool SanitizerSpoke(const std::string& log) {
        for (const char* mark : {"runtime error:", "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer"})
            if (log.find(mark) != std::string::npos) return true;
        return false;
    }
    testing_support::TempDir dir;
};

TEST_F(Soak, TwentyMinutesOfRunsCrashesRevivesAndRestarts) {
    auto wallStart = std::chrono::steady_clock::now();
    fs::create_directories(dir / "score");
    testing_support::ScoreServerProcess score(dir / "score");
    ASSERT_TRUE(score.started()) << score.log();
    testing_support::ChildProcess rooms({RoomServerProgram().string(), "--listen", "127.0.0.1:0"},
                                        dir / "rooms.log");
    int roomPort = testing_support::waitForListeningPort(rooms);
    ASSERT_GT(roomPort, 0) << rooms.output();

    fs::path gameLog = dir / "game.err";
    testing_support::LineProcess game(GameArgs(score.port(), roomPort), gameLog);
    ASSERT_TRUE(game.started());
    game.writeLine("set totalKey " + std::to_string(kKeysAtStart));  // a player who owns keys
    game.writeLine("call SaveKey");
    game.writeLine("wait 6");  // the loading screen, then the menu
    Player player(game, dir / "game" / "preferences.json");
    player.Bot(true);
    while (player.Look() && player.t() < kGameSeconds && !HasFatalFailure()) {
        ASSERT_FALSE(player.Stuck()) << "no way back to a run: " << Brief(player.last);
        player.React();
    }
    std::string log = engine::readWholeFile(gameLog).value_or("");
    ASSERT_FALSE(player.last.is_null()) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    ASSERT_GE(player.t(), kGameSeconds) << "the game stopped early:\n" << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    json end = player.last;
    game.writeLine("quit");
    std::optional<int> exit = game.finish(std::chrono::seconds(120));
    log = engine::readWholeFile(gameLog).value_or("");
    EXPECT_EQ(exit, 0);
    EXPECT_FALSE(SanitizerSpoke(log)) << log.substr(log.size() > 8000 ? log.size() - 8000 : 0);

    // Each look-away crossed a crash, a revive, a game over, the page after
    // the run and a restart.
    // 40 look-aways, less the tutorial's and some room for longer episodes.
    int cycles = static_cast<int>(kGameSeconds / kLookAwayEvery * 0.85);
    EXPECT_GE(player.revives, cycles);
    EXPECT_GE(player.gameOvers, cycles);
    EXPECT_GE(player.crashes, player.revives + player.gameOvers);
    EXPECT_GE(player.runs, player.gameOvers);
    EXPECT_LE(player.runs, player.gameOvers + 1) << "every run but the last has ended";
    EXPECT_GE(player.declinedByCountdown, cycles / 5);
    EXPECT_GE(player.restartsByHome, cycles / 2 - 1);
    EXPECT_EQ(end["totalCoin"].get<long long>(), kWelcomeBonus + player.coinsBanked + player.boxCoins)
        << "coins banked and won from boxes add up";
    EXPECT_EQ(end["gameGuide"], "NO");

    // The save as a second process finds it.
    auto reload = testing_support::runProcess(QUINDLE_EXECUTABLE,
                                              {"--headless", "--data-dir", (dir / "game").string(), "--script", "-"},
                                              "dump\n");
    ASSERT_EQ(reload.exitCode, 0) << reload.err;
    json again = json::parse(reload.out, nullptr, false);
    ASSERT_FALSE(again.is_discarded()) << reload.out;
    EXPECT_EQ(again["totalCoin"], end["totalCoin"]);
    EXPECT_EQ(again["totalScore"].get<double>(), std::nearbyint(end["totalScore"].get<double>()));
    EXPECT_EQ(again["totalKey"], player.SavedKeys()) << "saved at the last revive or end of a run";
    EXPECT_EQ(again["totalUseGame"], 2);
    EXPECT_EQ(again["bonusFirst"], 1);
    EXPECT_EQ(again["gameGuide"], "NO");
    fs::path save = dir / "game" / "preferences.json";
    EXPECT_EQ(engine::readWholeFile(save), engine::readWholeFile(fs::path(save) += ".last-good"));
    for (auto& e : fs::directory_iterator(dir / "game"))
        EXPECT_TRUE(e.path().filename().string().find(".damaged-") == std::string::npos &&
                    e.path().filename().string().find(".tmp.") == std::string::npos)
            << e.path();

    // Both servers lived through it and stop cleanly.
    httplib::Client c("127.0.0.1", score.port());
    auto health = c.Get("/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    score.process().signal(SIGTERM);
    rooms.signal(SIGTERM);
    EXPECT_EQ(score.process().wait(std::chrono::seconds(30)), 0) << score.log();
    EXPECT_EQ(rooms.wait(std::chrono::seconds(30)), 0) << rooms.output();
    EXPECT_FALSE(SanitizerSpoke(score.log() + rooms.output()));

    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::cout << "soak: " << end["t"] << " game s in " << wall << " wall s; runs " << player.runs << ", crashes "
              << player.crashes << ", revives " << player.revives << ", game overs " << player.gameOvers
              << " (records " << player.records << "), declined by tap " << player.declinedByTap << " / countdown "
              << player.declinedByCountdown << ", restarts by PLAY " << player.restartsByPlay << " / HOME "
              << player.restartsByHome << ", coins banked " << player.coinsBanked << ", coins from boxes "
              << player.boxCoins << std::endl;
    RecordProperty("wallSeconds", std::to_string(wall));
}
}  // namespace
