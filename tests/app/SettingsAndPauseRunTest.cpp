// The settings and pause dialogs driven through the real executable: the back
// key opens and closes them one at a time, settings survive the next launch,
// a pause freezes the run until the 3-2-1 countdown ends, home banks the run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
using nlohmann::json;
using testing_support::runProcess;

class SettingsAndPauseRun : public ::testing::Test {
protected:
    // The exit code is checked with EXPECT because ASSERT cannot be used in a function that
    // returns a value. A failed run therefore still returns its dumps, possibly too few, and
    // callers assert the count before indexing. Calls within one test share the data folder, so a
    // later call is the next launch.
    std::vector<json> Run(const std::string& script) {
        auto r = runProcess(QUINDLE_EXECUTABLE,
                            {"--headless", "--seed", "7", "--data-dir", dataDir.path().string(), "--script", "-"}, script);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::vector<json> dumps;
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);) dumps.push_back(json::parse(line));
        return dumps;
    }
    testing_support::TempDir dataDir;
};

constexpr const char* kUntilMenu = "wait 6\n";
// Taps the middle of the menu to start a run, and gives up if play is not reached within 4
// seconds. The last half second lets the run get going before a test acts on it.
constexpr const char* kUntilPlay = "wait 6\nset gameGuide NO\ntap 240 400\nwait-until play 4\nwait 0.5\n";

TEST_F(SettingsAndPauseRun, BackKeyOpensSettingsClosesOnlyTheTopDialogAndChangesSurviveTheNextLaunch) {
    // Each setting is clicked once while the settings dialog is open, so each moves one step from
    // its default. The language button comes last because its list opens on top of the dialog.
    auto d = Run(std::string(kUntilMenu) +
                 "key escape\nwait 0.5\ndump\n"
                 "click ButtonVolumeBG\nclick ButtonVolumeAT\nclick ButtonReducedEffect\nclick ButtonCountryEnemy\n"
                 "click ButtonCurvedWorld\nclick ButtonLanguage\nwait 0.5\ndump\n"
                 "key escape\nwait 0.5\ndump\nkey escape\nwait 0.5\ndump\nclick ButtonSetting\nwait 0.5\ndump\n");
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[0]["dialogs"], json::array({"mesSetting"})) << "the back key on the menu opens the settings";
    EXPECT_EQ(d[1]["dialogs"], json::array({"mesSetting", "listLanguageBox"}));
    EXPECT_EQ(d[2]["dialogs"], json::array({"mesSetting"})) << "the back key closes only the list";
    EXPECT_EQ(d[3]["dialogs"], json::array()) << "then the settings";
    EXPECT_EQ(d[4]["dialogs"], json::array({"mesSetting"})) << "the menu's settings button";
    EXPECT_EQ(d[1]["statusGame"], "menu");

    // This launch only dumps, so the values below can come from nowhere but the save.
    auto again = Run("dump\n");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]["volumeBackground"], 0);
    EXPECT_EQ(again[0]["volumeAction"], 0);
    EXPECT_EQ(again[0]["reducedEffect"], 2) << "High goes to Low";
    EXPECT_EQ(again[0]["countryEnemy"], 0);
    EXPECT_EQ(again[0]["curvedWorld"], 0);
}

// The language list opened from the settings comes over them and takes the
// taps: an entry tapped there is the language chosen.
TEST_F(SettingsAndPauseRun, LanguageListOpenedFromTheSettingsTakesTheTapsOverThem) {
    // Item.RU is the entry for index 1 and plain Item the one for index 0. Choosing twice shows
    // that the list still takes taps when it is reopened, and going back to 0 shows that the first
    // choice was not simply stuck.
    auto d = Run("wait-page containMainGame 10\nclick ButtonSetting\nwait 0.5\nclick ButtonLanguage\nwait 0.5\n"
                 "click Item.RU\nwait 0.5\ndump\nclick ButtonLanguage\nwait 0.5\nclick Item\nwait 0.5\ndump\n"
                 "click ButtonLanguage\nwait 0.5\nkey escape\nwait 0.5\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["indexLanguage"], 1) << "Russian was chosen in the list";
    EXPECT_EQ(d[0]["dialogs"], json::array({"mesSetting"})) << "the choice closes the list, the settings stay";
    EXPECT_EQ(d[1]["indexLanguage"], 0) << "and again, back to English";
    EXPECT_EQ(d[2]["dialogs"], json::array({"mesSetting"})) << "the back key closes the list on top";
}

TEST_F(SettingsAndPauseRun, PauseFreezesTheRunUntilThreeUnscaledSecondsAfterResume) {
    // Counted from the second escape, which resumes, the next dumps come at 0.5, 2.8, 3.2 and 3.7
    // seconds. The third escape falls at 0.5: had it restarted the countdown, only 2.7 seconds
    // would have passed at the 3.2 dump and the dialog would still be up. The script's waits run
    // on while timeScale is 0.
    auto d = Run(std::string(kUntilPlay) +
                 "key escape\nwait 0.5\ndump\nwait 1\ndump\n"
                 "key escape\nwait 0.5\ndump\nkey escape\nwait 2.3\ndump\nwait 0.4\ndump\nwait 0.5\ndump\n"
                 "click ButtonPause\nwait 0.5\ndump\n");
    ASSERT_EQ(d.size(), 7u);
    EXPECT_EQ(d[0]["dialogs"], json::array({"mesPauseGame"}));
    EXPECT_EQ(d[0]["timeScale"], 0.0);
    EXPECT_EQ(d[0]["statusGame"], "play") << "a pause leaves the run state alone";
    EXPECT_EQ(d[1]["scorePlayer"], d[0]["scorePlayer"]) << "nothing moves while paused";
    // Compares the whole track entry, so a change to any value dumped in it during the pause fails
    // the test.
    EXPECT_EQ(d[1]["track"], d[0]["track"]);
    EXPECT_EQ(d[2]["dialogs"], json::array({"mesCountTime"})) << "the back key resumes";
    EXPECT_EQ(d[3]["dialogs"], json::array({"mesCountTime"})) << "the back key is ignored while counting";
    EXPECT_EQ(d[3]["timeScale"], 0.0) << "2.8 s after resuming, still counting";
    EXPECT_EQ(d[3]["scorePlayer"], d[0]["scorePlayer"]);
    EXPECT_EQ(d[4]["dialogs"], json::array()) << "3.2 s after resuming the run goes on";
    EXPECT_EQ(d[4]["timeScale"], 1.0);
    // The score was equal at 2.8 seconds and must be higher at 3.7, which shows that the run
    // itself moves again and not only that the dialog closed.
    EXPECT_GT(d[5]["scorePlayer"].get<double>(), d[0]["scorePlayer"].get<double>());
    EXPECT_EQ(d[6]["dialogs"], json::array({"mesPauseGame"})) << "the HUD's pause button";
}

TEST_F(SettingsAndPauseRun, HomeFromPauseBanksCoinsAndRecordWithoutAResultsPage) {
    // The values are set right before the pause key, with no wait between, so the run has hardly
    // any time to add to them. Going home must then bank 100 + 30 = 130 coins.
    auto d = Run(std::string(kUntilPlay) +
                 "set totalCoin 100\nset coinPlayer 30\nset scorePlayer 450\nkey escape\nwait 0.5\n"
                 "click ButtonHome\nwait 0.5\ndump\n");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]["statusGame"], "menu");
    EXPECT_EQ(d[0]["page"], "containMainGame") << "no results page";
    EXPECT_EQ(d[0]["dialogs"], json::array());
    // The pause had set the scale to 0, so leaving by the home button has to restore it, as no
    // countdown runs on this way out.
    EXPECT_EQ(d[0]["timeScale"], 1.0);
    EXPECT_EQ(d[0]["totalCoin"], 130);
    EXPECT_NEAR(d[0]["totalScore"].get<double>(), 450, 1) << "the run went on for the frame of the key";

    auto again = Run("dump\n");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]["totalCoin"], 130);
    // The tolerance is gone here because the record is saved as a whole number: the fraction of a
    // point gained during the key's frame does not reach the next launch.
    EXPECT_EQ(again[0]["totalScore"], 450);
}
}  // namespace
