// The game executable driven by automation scripts, as outside checks drive it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
using testing_support::runProcess;

class ScriptRunTest : public ::testing::Test {
protected:
    // Feeds the script through standard input, which is what "--script -" selects. Every call
    // within one test uses the same data folder, so a second call acts as the next launch and sees
    // what the first one saved. The extra arguments go after the fixed ones.
    testing_support::ProcessResult Run(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--headless", "--seed", "7", "--data-dir", dataDir.path().string(), "--script", "-"};
        args.insert(args.end(), extra.begin(), extra.end());
        return runProcess(QUINDLE_EXECUTABLE, args, script);
    }
    // Expects one JSON document on each line of standard output. Parsing throws on anything else,
    // so a stray message printed there fails the test.
    static std::vector<nlohmann::json> Dumps(const std::string& out) {
        std::vector<nlohmann::json> dumps;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
        return dumps;
    }
    testing_support::TempDir dataDir;
};

TEST_F(ScriptRunTest, ScriptDrivesTheGameStateAndItsSavesSurviveTheNextLaunch) {
    // The script also covers a comment line, a comment after a command, and quit: were quit
    // ignored, the run would go on into the wait of 1000 seconds.
    auto first = Run(
        "# first launch\n"
        "wait 1\n"
        "dump\n"
        "set totalCoin 200\n"
        "set coinPlayer 50\n"
        "set scorePlayer 420.5\n"
        "set statusGame play   # as the main page would\n"
        "wait-until play 1\n"
        "call HandleGameOver\n"
        "dump\n"
        "quit\n"
        "wait 1000\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    auto dumps = Dumps(first.out);
    ASSERT_EQ(dumps.size(), 2u) << first.out;
    EXPECT_EQ(dumps[0]["t"], 1.0);
    EXPECT_EQ(dumps[0]["statusGame"], "menu");
    EXPECT_EQ(dumps[0]["totalUseGame"], 1);
    EXPECT_EQ(dumps[0]["totalHeadStart"], 3);
    EXPECT_EQ(dumps[0]["listHeroUnlock"], nlohmann::json::array({"001"}));
    EXPECT_EQ(dumps[0]["newMissions"], true);
    EXPECT_FALSE(dumps[0].contains("mainCharacter"));  // scene references are left out
    // Game over banks the run: 200 coins held plus 50 picked up make 250. The score of 420.5
    // becomes the record with its fraction, which lasts only as long as this process.
    EXPECT_EQ(dumps[1]["totalCoin"], 250);
    EXPECT_EQ(dumps[1]["totalScore"], 420.5);
    EXPECT_EQ(dumps[1]["showScorePlay"], true);

    auto second = Run("dump\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    auto again = Dumps(second.out);
    ASSERT_EQ(again.size(), 1u);
    // Each launch starts its clock at zero, and this script dumps without waiting.
    EXPECT_EQ(again[0]["t"], 0.0);
    EXPECT_EQ(again[0]["totalUseGame"], 2);
    EXPECT_EQ(again[0]["totalCoin"], 250);
    EXPECT_EQ(again[0]["totalScore"], 420);  // the record is kept as a whole number
    EXPECT_EQ(again[0]["newMissions"], false);  // same day
}

TEST_F(ScriptRunTest, ScreenshotWritesAPngOfTheScreen) {
    std::filesystem::path shot = dataDir / "shot.png";
    auto r = Run("wait 0.1\nscreenshot " + shot.string() + "\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Dumps(r.out).size(), 1u);  // a screenshot never stops the script
    // The skip comes after the checks of the exit code and the dump, so a machine without OpenGL
    // still proves that a failed screenshot lets the script carry on.
    if (r.err.find("no OpenGL context") != std::string::npos) GTEST_SKIP() << "no GL on this machine";
    std::ifstream png(shot, std::ios::binary);
    std::string header(24, '\0');
    // 24 bytes reach just past the image size: the 8-byte signature, the 4-byte length and 4-byte
    // type of the first chunk, then width at 16 and height at 20. The letters PNG start at index
    // 1, after a non-text byte.
    ASSERT_TRUE(png.read(header.data(), 24)) << r.err;
    EXPECT_EQ(header.substr(1, 3), "PNG");
    // PNG stores numbers with the high byte first. The casts matter because char may be signed:
    // 480 is stored as 00 00 01 E0, and E0 taken as a signed char would be -32 and spoil the sum.
    auto be32 = [&](size_t at) {
        return (static_cast<uint8_t>(header[at]) << 24) | (static_cast<uint8_t>(header[at + 1]) << 16) |
               (static_cast<uint8_t>(header[at + 2]) << 8) | static_cast<uint8_t>(header[at + 3]);
    };
    EXPECT_EQ(be32(16), 480u);
    EXPECT_EQ(be32(20), 800u);
}

// The loading screen takes a few seconds before the menu and its dialogs exist.
constexpr const char* kUntilMenu = "wait 6\n";

TEST_F(ScriptRunTest, LanguageListOpensChoosesAndTheChoiceSurvivesTheNextLaunch) {
    // Three dumps show the list before it opens, while it is open and after an entry is clicked.
    // The half-second waits give the dialog time to change before each dump.
    auto first = Run(std::string(kUntilMenu) + "dump\nopen listLanguageBox\nwait 0.5\ndump\nclick Item.FR\nwait 0.5\ndump\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    auto dumps = Dumps(first.out);
    ASSERT_EQ(dumps.size(), 3u) << first.out;
    EXPECT_EQ(dumps[0]["dialogs"], nlohmann::json::array());
    EXPECT_EQ(dumps[1]["dialogs"], nlohmann::json::array({"listLanguageBox"}));
    EXPECT_EQ(dumps[2]["dialogs"], nlohmann::json::array()) << "a choice closes the list";
    EXPECT_EQ(dumps[2]["indexLanguage"], 2);

    // The second launch never picks a language, so the index can only come from the save. Escape
    // must close the list without altering that index.
    auto second = Run(std::string(kUntilMenu) + "dump\nopen listLanguageBox\nkey escape\nwait 0.5\ndump\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    dumps = Dumps(second.out);
    ASSERT_EQ(dumps.size(), 2u) << second.out;
    EXPECT_EQ(dumps[0]["indexLanguage"], 2) << "French was kept";
    EXPECT_EQ(dumps[1]["dialogs"], nlohmann::json::array()) << "the back key closes only the list";
    EXPECT_EQ(dumps[1]["indexLanguage"], 2);
}

// `statusGame` reads menu through the loading screen; the main page shows
// only once the menu takes a tap.
TEST_F(ScriptRunTest, WaitPageWaitsOutTheLoadingScreenWhereWaitUntilMenuDoesNot) {
    // The tap lands in the middle of the 480 by 800 screen. The last wait-page runs after the
    // status has become start, while the page is still showing, so it uses no time and the last
    // two dumps carry the same t.
    auto r = Run("wait-until menu 10\ndump\nwait-page containMainGame 10\ndump\ntap 240 400\nwait-until start 1.5\n"
                 "dump\nwait-page containMainGame 1\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 4u) << r.out;
    EXPECT_EQ(dumps[0]["t"], 0.0) << "at once, on the loading screen";
    EXPECT_FALSE(dumps[0].contains("page"));
    EXPECT_GT(dumps[1]["t"].get<double>(), 2.0) << "after the loading";
    EXPECT_EQ(dumps[1]["page"], "containMainGame");
    EXPECT_EQ(dumps[1]["menuCounters"]["hoverboards"], "5") << "the menu is up and filled";
    EXPECT_EQ(dumps[2]["statusGame"], "start") << "the first tap on it starts the run";
    EXPECT_EQ(dumps[3]["t"], dumps[2]["t"]) << "a page already showing returns at once";
}

// A script that must stop early. The cases use exit code 2 for a line that cannot be understood, 3
// for a valid command that could not be fulfilled, and 4 for the overall time limit. Each has a
// dump after the failing line, whose absence shows that the script stopped. The message is only
// searched for within standard error, so it may be a fragment.
struct FailingScript {
    const char* name;
    const char* script;
    std::vector<std::string> extra;
    int exitCode;
    const char* message;
};
// ScriptRunTest is a plain fixture, so the parameter comes from the interface class. This keeps
// Run and the data folder available to the parameterized test.
class FailingScripts : public ScriptRunTest, public ::testing::WithParamInterface<FailingScript> {};

TEST_P(FailingScripts, StopWithTheirExitCodeAndSayWhy) {
    auto r = Run(GetParam().script, GetParam().extra);
    EXPECT_EQ(r.exitCode, GetParam().exitCode) << r.err;
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");  // the dump after the failing line never ran
}
// In the last case, menu is a value of statusGame and not a page name, so it is refused as bad
// usage with code 2 instead of timing out with 3.
INSTANTIATE_TEST_SUITE_P(
    Scripts, FailingScripts,
    ::testing::Values(
        FailingScript{"WaitUntilTimesOut", "wait-until play 0.5\ndump\n", {}, 3, "statusGame is still menu"},
        FailingScript{"ClickWithoutTarget", "click ButtonPlay\ndump\n", {}, 3, "no active UI object named 'ButtonPlay'"},
        FailingScript{"UnknownCommand", "jump\ndump\n", {}, 2, "unknown command 'jump'"},
        FailingScript{"OpenUnknownDialog", "open mesNothing\ndump\n", {}, 3, "no dialog named 'mesNothing'"},
        FailingScript{"UnknownField", "set flying 1\ndump\n", {}, 2, "no field 'flying'"},
        FailingScript{"BadValue", "set totalKey many\ndump\n", {}, 2, "not a value for totalKey"},
        FailingScript{"BadArguments", "tap 10\ndump\n", {}, 2, "usage: tap X Y"},
        FailingScript{"MaxTime", "wait 5\ndump\n", {"--max-time", "1"}, 4, "time limit"},
        FailingScript{"WaitPageTimesOut", "wait-page containMainGame 1\ndump\n", {}, 3,
                      "containMainGame is not showing after 1 s (showing: no page)"},
        FailingScript{"WaitPageUnknownPage", "wait-page menu 10\ndump\n", {}, 2, "usage: wait-page"}),
    [](const auto& info) { return std::string(info.param.name); });
TEST_F(ScriptRunTest, SwipesAndArrowKeysMoveTheHeroInARun) {
    // The two right keys have no wait between them, so the second arrives while the first lane
    // change is under way. The 0.6 seconds that follow must be enough for both changes.
    auto run = Run(
        "set gameGuide NO\n"
        "wait 8   # the loading screen builds the track, then the menu shows\n"
        "click ButtonTapToPlay\n"
        "wait-until play 10\n"
        "wait 0.3\n"
        "dump\n"
        "swipe left\n"
        "wait 0.5\n"
        "dump\n"
        "key right\n"
        "key right\n"
        "wait 0.6\n"
        "dump\n"
        "key up\n"
        "wait 0.2\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["hero"]["lane"], 0);
    EXPECT_EQ(dumps[0]["hero"]["statusHero"], "run");
    EXPECT_EQ(dumps[1]["hero"]["lane"], -1);
    // Lanes are 5 units apart around the middle one at 0. From lane -1 at x = -5, two moves to the
    // right pass lane 0 and end in lane 1 at x = 5; a dropped second key would leave the hero at
    // 0.
    EXPECT_NEAR(dumps[1]["hero"]["x"].get<double>(), -5.0, 1e-3);
    // The second key came during the first lane change: it was queued, then carried out.
    EXPECT_EQ(dumps[2]["hero"]["lane"], 1);
    EXPECT_NEAR(dumps[2]["hero"]["x"].get<double>(), 5.0, 1e-3);
    EXPECT_EQ(dumps[3]["hero"]["statusHero"], "jump");
    // Compares with the height in the dump before the jump, so the test does not depend on how
    // high the ground lies.
    EXPECT_GT(dumps[3]["hero"]["y"].get<double>(), dumps[2]["hero"]["y"].get<double>() + 1.0);
}

}  // namespace
