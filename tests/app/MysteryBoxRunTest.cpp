// The mystery-box page in the real game: the boxes a run collected opened
// after it, none kept when the run is left from the pause dialog, a game
// killed the moment a reward shows keeping it, and pictures of the page.
#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <string>

#include "app/GameOutput.h"
#include "support/LineProcess.h"
#include "support/PictureFile.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
using nlohmann::json;

// Leaves the game in a live run with two boxes collected, so a test must append kEndRun or its own
// way out. Each script piece ends with a newline, which lets the tests join them with plain +.
constexpr const char* kRunWithTwoBoxes =
    "wait-page containMainGame 10\nset gameGuide NO\ntap 240 400\nwait-until play 4\n"
    "pickup mysteryBox\npickup mysteryBox\nwait 0.5\n";
// Ends the run by setting the status and calling the handler, so no test has to wait for a crash.
// The half second lets the next page come up before a dump.
constexpr const char* kEndRun = "set statusGame over\ncall HandleGameOver\nwait 0.5\n";
// Where each reward is added, by its name in the dump.
const std::map<std::string, std::string> kTotals = {{"coins", "totalCoin"},
                                                    {"keys", "totalKey"},
                                                    {"hoverboards", "totalSkis"},
                                                    {"headStarts", "totalHeadStart"},
                                                    {"scoreBoosters", "totalScoreBooster"}};

// Each Run or Reopened call starts a new game process on the same dataDir, so whatever one process
// saved is what the next one loads. GoogleTest builds a new fixture for each test, so no save
// passes between tests.
class MysteryBoxRun : public ::testing::Test {
protected:
    // A wrong exit code is recorded without stopping the test, so callers assert the number of
    // dumps before they index into the result.
    std::vector<json> Run(const std::string& script, const char* mode = "--headless") {
        auto r = testing_support::runProcess(
            QUINDLE_EXECUTABLE, {mode, "--seed", "3", "--data-dir", dataDir.path().string(), "--script", "-"}, script);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return game_output::Dumps(r.out);
    }
    // Reads the totals back from disk through a new launch. If no dump came, the null json makes
    // the caller's comparisons fail instead of indexing an empty vector.
    json Reopened() {
        std::vector<json> d = Run("dump\nquit\n");
        return d.empty() ? json() : d[0];
    }
    testing_support::TempDir dataDir;
};

TEST_F(MysteryBoxRun, TheBoxesOfARunAreOpenedAfterItThenTheResultsFollow) {
    // The first tap opens a box and the dump 1.1 seconds later catches its reward; the second tap
    // moves on. With this used twice and three plain dumps around it, the script gives five dumps:
    // closed, reward, closed, reward, results.
    const std::string open = "tap 240 400\nwait 1.1\ndump\ntap 240 400\nwait 0.2\n";
    std::vector<json> d = Run(std::string(kRunWithTwoBoxes) + kEndRun + "dump\n" + open + "dump\n" + open + "dump\nquit\n");
    ASSERT_EQ(d.size(), 5u);
    const json &first = d[0], &reward1 = d[1], &second = d[2], &reward2 = d[3], &after = d[4];
    EXPECT_EQ(first["page"], "containOpenBox");
    EXPECT_EQ(first["mysteryBox"]["boxes"], "2");
    EXPECT_EQ(first["mysteryBox"]["title"], nullptr) << "nothing shown before the tap";
    EXPECT_EQ(second["mysteryBox"]["boxes"], "1");
    // Starting from the first dump keeps the check independent of what a new player owns.
    json expected = first;
    for (const json* shown : {&reward1, &reward2}) {
        const json& reward = (*shown)["mysteryBox"]["lastReward"];
        ASSERT_TRUE(reward.is_object()) << shown->dump();
        // A reward name that kTotals lacks makes at() throw, which fails the test.
        const std::string total = kTotals.at(reward["item"]);
        // Head starts stop at 10 and score boosters at 7; for the others 1 << 30 is in effect no
        // limit. With 9 head starts owned, a reward of 3 must give 10, not 12.
        int capped = std::min(expected[total].get<int>() + reward["amount"].get<int>(),
                              total == "totalHeadStart" ? 10 : total == "totalScoreBooster" ? 7 : 1 << 30);
        // Stored back so that a second reward of the same kind adds to the first: 100 coins, then
        // 50, then 20 must end at 170.
        expected[total] = capped;
        EXPECT_EQ((*shown)[total], capped) << reward.dump();
        EXPECT_NE((*shown)["mysteryBox"]["title"], nullptr);
        EXPECT_NE((*shown)["mysteryBox"]["model"], nullptr);
    }
    EXPECT_EQ(after["page"], "containAchievement") << "the results after the last box";
    EXPECT_EQ(after["totalMysteryBox"], 0);
    json saved = Reopened();
    // Compares all five totals, including those no box paid into, so a stray change in the save
    // fails too.
    for (const auto& [name, total] : kTotals) EXPECT_EQ(saved[total], expected[total]) << total << " saved";
}

TEST_F(MysteryBoxRun, NoneAreKeptWhenTheRunIsLeftFromPause) {
    // Both runs happen in one process, so boxes left in memory after ButtonHome would still be
    // there when the second run ends.
    std::vector<json> d = Run(std::string(kRunWithTwoBoxes) + "key escape\nwait 0.5\nclick ButtonHome\nwait 0.5\ndump\n" +
                              "tap 240 400\nwait-until play 4\nwait 0.5\n" + kEndRun + "dump\nquit\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["page"], "containMainGame");
    EXPECT_EQ(d[0]["totalMysteryBox"], 0);
    EXPECT_NE(d[1]["page"], "containOpenBox") << "the next run collected none";
    EXPECT_EQ(d[1]["mysteryBox"]["lastReward"], nullptr) << "no box was ever opened";
}

// The game is killed on the first frame its reward shows: the next launch has it.
TEST_F(MysteryBoxRun, AKillTheMomentARewardShowsLosesNothingShown) {
    // A line-by-line process is needed here because the test must read each dump before it decides
    // whether to go on or kill the game.
    testing_support::LineProcess game({QUINDLE_EXECUTABLE, "--headless", "--seed", "3", "--data-dir",
                                       dataDir.path().string(), "--script", "-"},
                                      dataDir.path() / "stderr.txt");
    ASSERT_TRUE(game.started());
    for (const char* line : {"wait-page containMainGame 10", "set totalCoin 5000", "click ButtonShop",
                             "wait-page containShopItem 2", "click ButtonBuyMysteryBox", "wait-page containOpenBox 2",
                             "tap 240 400"})
        game.writeLine(line);
    json shown;
    // Steps of 0.017 seconds are about one frame at 60 per second, so 120 steps cover roughly two
    // seconds of game time. The loop stops at the first dump that has a title.
    for (int frame = 0; frame < 120 && shown.is_null(); ++frame) {
        game.writeLine("wait 0.017");
        game.writeLine("dump");
        std::optional<std::string> line = game.readLine(std::chrono::seconds(60));
        ASSERT_TRUE(line) << "the game stopped answering";
        json d = json::parse(*line);
        if (!d["mysteryBox"]["title"].is_null()) shown = d;
    }
    ASSERT_FALSE(shown.is_null()) << "no reward showed";
    // SIGKILL cannot be caught, so the game gets no chance to save on its way out; only what it
    // had already written by this frame can be found again.
    game.signal(SIGKILL);
    // Comes before Reopened, which starts another process on the same data directory.
    game.finish(std::chrono::seconds(10));
    json saved = Reopened();
    EXPECT_EQ(saved["totalCoin"], shown["totalCoin"]) << "the box's price and any coins it gave";
    const std::string total = kTotals.at(shown["mysteryBox"]["lastReward"]["item"]);
    EXPECT_EQ(saved[total], shown[total]) << total << " as shown";
}

using testing_support::countIn;

bool Gold(engine::Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f; }
// Blue is not compared: a pixel with red 0.30 and green 0.08 counts as background whatever its
// blue.
bool Background(engine::Color c) { return std::abs(c.r - 0.30f) < 0.04f && std::abs(c.g - 0.08f) < 0.04f; }


// The parameter is the language index that the script sets before the run starts.
class MysteryBoxPictures : public MysteryBoxRun, public ::testing::WithParamInterface<int> {};

// The closed box, then two rewards, each with its gold title under the model.
TEST_P(MysteryBoxPictures, TheBoxThenEachRewardWithItsTitle) {
    const std::string lang = std::to_string(GetParam());
    // The language is part of the file name, as in closed-0.png and closed-6.png, so pictures kept
    // from the two instances stay apart.
    const auto shot = [&](const char* name) { return (dataDir.path() / (std::string(name) + "-" + lang + ".png")).string(); };
    std::vector<json> d = Run("set indexLanguage " + lang + "\n" + kRunWithTwoBoxes + kEndRun + "wait 0.5\nscreenshot " +
                                  shot("closed") + "\ntap 240 400\nwait 1.2\ndump\nscreenshot " + shot("reward1") +
                                  "\ntap 240 400\nwait 0.2\ntap 240 400\nwait 1.2\ndump\nscreenshot " + shot("reward2") +
                                  "\nquit\n",
                              "--offscreen");
    ASSERT_EQ(d.size(), 2u);
    // Done before the pixel checks, so a failed check does not keep this step from running.
    testing_support::keepScreenshots({shot("closed"), shot("reward1"), shot("reward2")});
    std::optional<engine::Picture> closed = testing_support::loadPicture(shot("closed"));
    if (!closed) GTEST_SKIP() << "no OpenGL here";
    // The middle third: the box, then the reward before its glow; the band below it: the reward's title.
    EXPECT_GT(countIn(*closed, 250, 450, [](engine::Color c) { return !Background(c); }), 20000) << "the box";
    // The limits of 50 here and 300 below leave a gap, so a few gold pixels that are not a title
    // do not decide the result.
    EXPECT_LT(countIn(*closed, 505, 570, Gold), 50) << "no title before the box is open";
    for (const char* name : {"reward1", "reward2"}) {
        std::optional<engine::Picture> p = testing_support::loadPicture(shot(name));
        ASSERT_TRUE(p) << name;
        EXPECT_GT(countIn(*p, 250, 450, [](engine::Color c) { return !Background(c); }), 20000) << name;
        EXPECT_GT(countIn(*p, 505, 570, Gold), 300) << name << ": its title";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MysteryBoxPictures, ::testing::Values(0, 6));  // English, Arabic

}  // namespace
