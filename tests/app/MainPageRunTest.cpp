// The whole game driven through the real executable: start-up, the menu, tap
// to play, the pages after a run and the next launch, and a long autopilot run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "lang/AllLanguages.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
using testing_support::runProcess;

// Plays whole sessions in the real executable without a window and checks the state the game
// prints. Run starts one process with a script, Dumps turns its output into objects in the order
// of the dump commands, and the tests read these by index. Launches in one test share dataDir, so
// a later one continues from the earlier one's save, while a new test begins as a first launch
// with the tutorial still on. Tests of a normal run therefore set gameGuide to NO before play
// starts.
class MainPageRun : public ::testing::Test {
protected:
    testing_support::ProcessResult Run(const std::string& script, uint64_t seed = 7) {
        return runProcess(QUINDLE_EXECUTABLE,
                          {"--headless", "--seed", std::to_string(seed), "--data-dir", dataDir.path().string(), "--script", "-"},
                          script);
    }
    // Every line of output must be JSON: parse throws on anything else, an empty line included,
    // and the test fails.
    static std::vector<nlohmann::json> Dumps(const testing_support::ProcessResult& r) {
        std::vector<nlohmann::json> dumps;
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
        return dumps;
    }
    std::string Log() const {
        std::ifstream in(dataDir / "quindle.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    testing_support::TempDir dataDir;
};

TEST_F(MainPageRun, FirstLaunchLoadsThenATapInTheMiddleStartsTheTutorialRun) {
    // The loading waits 1 s, builds one segment per physics step and fades for
    // 1.2 s; the menu is up within those delays plus 0.3 s.
    auto r = Run("wait 1\ndump\nwait 2.96\ndump\ntap 240 400\nwait-until start 1\ndump\nwait-until play 3\ndump\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto d = Dumps(r);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_FALSE(d[0].contains("page")) << "still loading";
    EXPECT_EQ(d[1]["page"], "containMainGame");
    EXPECT_EQ(d[1]["statusGame"], "menu");
    EXPECT_EQ(d[1]["dialogs"], nlohmann::json::array());
    EXPECT_EQ(d[1]["totalUseGame"], 1);
    EXPECT_EQ(d[1]["gameGuide"], "YES");
    EXPECT_EQ(d[2]["statusGame"], "start");
    EXPECT_EQ(d[3]["statusGame"], "play");
    EXPECT_EQ(d[3]["distanceEnemy"], 2) << "the tutorial starts with the chaser far";
    EXPECT_EQ(d[3]["allowUseHoverbike"], false);
}

TEST_F(MainPageRun, TapsOutsideTheMiddleLeaveTheMenu) {
    // Script taps count y up from the bottom of the 800 pixel high screen, so 790 is the top edge.
    auto r = Run("wait 4.5\ntap 240 790\nwait 2\ndump\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto d = Dumps(r);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]["statusGame"], "menu") << "the top edge is the counters' row";
    EXPECT_EQ(d[0]["page"], "containMainGame");
}

TEST_F(MainPageRun, PageAfterARunLeadsStraightIntoTheNextOrBackToTheMenu) {
    // Walks both ways out of a finished run. A score of 500 beats the record of 100, so the high
    // score page comes first and a tap leads on to containAchievement; from there ButtonPlay
    // starts the next run at once. The second run is left by ButtonHome and must end in the menu.
    auto r = Run(
        // A crash sets "over" before the run ends.
        "wait 4.5\nset gameGuide NO\ntap 240 400\nwait-until play 3\nwait 3\nset scorePlayer 500\nset statusGame over\ncall HandleGameOver\n"
        "dump\ntap 240 400\nwait-page containAchievement 2\nclick ButtonPlay\nwait-until start 2\ndump\nwait-until play 3\nwait 1\nset statusGame over\n"
        "call HandleGameOver\n"
        "click ButtonHome\nwait 1\ndump\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto d = Dumps(r);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["page"], "containHighScore") << "a score above the first record of 100";
    EXPECT_EQ(d[1]["page"], "containMainGame");
    EXPECT_EQ(d[1]["statusGame"], "start");
    EXPECT_EQ(d[1]["autoTapPlay"], false);
    EXPECT_EQ(d[2]["page"], "containMainGame");
    EXPECT_EQ(d[2]["statusGame"], "menu");
}

TEST_F(MainPageRun, SecondLaunchShowsTheTrackWhereTheLastRunEnded) {
    auto first = Run("wait 4.5\nset gameGuide NO\ncall SaveGameGuide\ntap 240 400\nwait-until play 3\nwait 12\n"
                     "call HandleGameOver\ndump\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // A different seed, so that the same track cannot come from repeating the same random choices;
    // it has to come from the save.
    auto second = Run("wait 4.5\ndump\nquit\n", 8);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    nlohmann::json ended = Dumps(first).at(0), menu = Dumps(second).at(0);
    // Without this the comparison below could pass with both indexes at 0, which would prove
    // little about the save.
    EXPECT_GT(ended["indexRunTerrain"].get<int>(), 0) << "the run went past the first segments";
    EXPECT_EQ(menu["totalUseGame"], 2);
    EXPECT_EQ(menu["indexRunTerrain"], ended["indexRunTerrain"]);
    EXPECT_EQ(menu["track"]["codes"], ended["track"]["codes"]);
    EXPECT_EQ(menu["statusGame"], "menu");
}

TEST_F(MainPageRun, CrashReviveWithAKeyCrashDeclineWelcomeBonusThenThePageAfterTheRun) {
    // The script does not steer, so the hero runs into something by itself. Dumps: 0 in play, 1
    // the crash, 2 the offer, 3 revived, 4 the second offer, 5 declined with the bonus box open, 6
    // the page after the run.
    auto r = Run(
        "wait 4.5\nset gameGuide NO\nset totalKey 1\ntap 240 400\nwait-until play 4\ndump\n"
        "wait-until over 90\ndump\nwait-dialog mesSaveMeBox 4\ndump\nclick ButtonSaveMe\nwait 0.2\ndump\n"
        "wait-until over 120\nwait-dialog mesSaveMeBox 4\ndump\ntap 240 60\nwait 0.2\ndump\n"
        "click ButtonBonusFirst\nwait 0.2\ndump\nquit\n");
    // The dumps are read before the exit code is checked, because a build without a hero has
    // nothing to crash and should skip instead of fail.
    auto d = Dumps(r);
    if (!d.empty() && !d[0].contains("hero")) GTEST_SKIP() << "no hero in this build to crash";
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(d.size(), 7u);
    double delay = d[2]["t"].get<double>() - d[1]["t"].get<double>();
    EXPECT_TRUE(std::fabs(delay - 1) < 0.05 || std::fabs(delay - 2) < 0.05 || std::fabs(delay - 3) < 0.05)
        << "the offer opens 1, 2 or 3 s after the crash, not " << delay;
    EXPECT_EQ(d[2]["dialogs"], nlohmann::json::array({"mesSaveMeBox"}));
    EXPECT_EQ(d[3]["statusGame"], "play") << "revived with the one key";
    EXPECT_EQ(d[3]["totalKey"], 0);
    EXPECT_EQ(d[3]["timeSaveMe"], 1);
    EXPECT_GE(d[3]["scorePlayer"].get<double>(), d[1]["scorePlayer"].get<double>()) << "the score is kept";
    EXPECT_EQ(d[5]["dialogs"], nlohmann::json::array({"bonusFirstBox"})) << "the first declined run pays the bonus";
    EXPECT_EQ(d[5]["totalCoin"], 5000) << "the run's coins are banked only by HandleGameOver";
    EXPECT_EQ(d[5]["bonusFirst"], 1);
    // How far the hero got decides the score, so either page can be right: a score of 101 expects
    // containHighScore, one of exactly 100 expects containAchievement.
    bool record = d[6]["scorePlayer"].get<double>() > 100;
    EXPECT_EQ(d[6]["page"], record ? "containHighScore" : "containAchievement");
    EXPECT_EQ(d[6]["dialogs"], nlohmann::json::array());
}

TEST_F(MainPageRun, AutopilotPlaysFiveMinutesWithoutAnErrorInTheLog) {
    auto r = Run("set gameGuide NO\ncall SaveGameGuide\nautoplay on\nwait 300\ndump\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto d = Dumps(r);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]["autoplay"], true);
    EXPECT_GT(d[0]["speedGame"].get<float>(), 0.8f) << "the speed rose during the run";
    std::string log = Log();
    // The spaces match error only as a word of its own, so a longer name that contains it does not
    // count.
    EXPECT_EQ(log.find(" error "), std::string::npos) << log;
}
// The buttons of a run use an item from the stock: a head start flies the
// hero on a hoverbike, a score booster raises the multiplier.
TEST_F(MainPageRun, ARunsItemButtonsUseAHeadStartOrAScoreBooster) {
    // Each half of the test leaves one stock at 0, so only one item button is up and the click by
    // name cannot hit the other.
    const std::string start = "wait 4.5\nset gameGuide NO\n";
    const std::string press = "tap 240 400\nwait-until play 4\nwait 1\nclick PanelShowBuyItems(Clone)\nwait 0.5\ndump\nquit\n";
    auto booster = Run(start + "set totalHeadStart 0\nset totalScoreBooster 2\n" + press);
    ASSERT_EQ(booster.exitCode, 0) << booster.err;
    auto b = Dumps(booster).at(0);
    EXPECT_EQ(b["totalScoreBooster"], 1);
    EXPECT_EQ(b["xPointPlayer"], 2);
    auto headStart = Run(start + "set totalHeadStart 1\nset totalScoreBooster 0\n" + press);
    ASSERT_EQ(headStart.exitCode, 0) << headStart.err;
    auto h = Dumps(headStart).at(0);
    EXPECT_EQ(h["totalHeadStart"], 0);
    EXPECT_TRUE(h["useCable"]);
}

// A button whose stock runs out closes, and the one above it drops into its
// place: the same spot then uses the other item.
TEST_F(MainPageRun, AnEmptiedItemButtonClosesAndTheOneAboveDropsIntoItsPlace) {
    // The column's places are 120 pixels apart: y 150 is the lower one, 270 the upper. After the
    // head start is spent, 1 s passes for its button to close and the other to drop.
    auto r = Run("wait 4.5\nset gameGuide NO\nset totalHeadStart 1\nset totalScoreBooster 2\n"
                 "tap 240 400\nwait-until play 4\nwait 1\n"
                 "tap 64 150\nwait 1\ndump\n"   // the head start, the lower button of the left column
                 "tap 64 270\nwait 0.2\ndump\n"  // where the booster stood: nothing now
                 "tap 64 150\nwait 0.2\ndump\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto d = Dumps(r);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["totalHeadStart"], 0);
    EXPECT_TRUE(d[0]["useCable"]);
    EXPECT_EQ(d[1]["totalScoreBooster"], 2) << "the booster has left its old place";
    EXPECT_EQ(d[2]["totalScoreBooster"], 1) << "the booster now stands where the head start was";
    EXPECT_EQ(d[2]["xPointPlayer"], 2);
}

// A first launch runs the tutorial: the bot makes each prompt's gesture (the
// swipes, the double tap, the head-start button) and plays on in a normal run.
TEST_F(MainPageRun, AutopilotOnAFirstLaunchFollowsTheTutorialIntoANormalRun) {
    auto r = Run("autoplay on\nwait-until play 10\ndump\nwait 30\ndump\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto d = Dumps(r);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["gameGuide"], "YES");
    EXPECT_EQ(d[0]["stepGuide"], 0);
    EXPECT_EQ(d[1]["gameGuide"], "NO");
    // Steps 0 to 5 ask for one gesture each, four swipes, the double tap and the head start, and
    // the sixth gesture leaves stepGuide at 6.
    EXPECT_EQ(d[1]["stepGuide"], 6) << "every step was taken, the head start last";
    EXPECT_EQ(d[1]["totalHeadStart"], d[0]["totalHeadStart"].get<int>() - 1);
    EXPECT_EQ(d[1]["autoplayRecord"]["crashes"], 0);
    EXPECT_EQ(d[1]["statusGame"], "play");
    EXPECT_GT(d[1]["scorePlayer"].get<float>(), 0.0f) << "the run after the tutorial scores";
    // The script asks for no save, so the end of the tutorial must have been stored by the game
    // itself.
    auto next = Run("dump\nquit\n");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(Dumps(next).at(0)["gameGuide"], "NO") << "the next launch starts without the tutorial";
}
}  // namespace

namespace {

TEST_F(MainPageRun, AMagnetAndAHoverboardInARunShowTheirFlagsBarsAndModels) {
    auto r = Run("wait 4.5\nset gameGuide NO\ntap 240 400\nwait-until play 4\nwait 1\n"
                 "pickup magnet\ndouble-tap\nwait 0.5\ndump\n"
                 "pickup jetpack\nwait 0.5\ndump\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto dumps = Dumps(r);
    ASSERT_EQ(dumps.size(), 2u);
    const nlohmann::json& riding = dumps[0];
    EXPECT_TRUE(riding["useMagnet"]);
    EXPECT_TRUE(riding["useSkis"]);
    std::vector<std::string> bars;
    for (const auto& bar : riding["powerUps"]["bars"]) {
        bars.push_back(bar["item"]);
        EXPECT_GT(bar["fill"].get<float>(), 0.5f);
        EXPECT_LT(bar["fill"].get<float>(), 1.0f);  // counting down
    }
    // Compares the order too: the magnet was started before the hoverboard and its bar comes
    // first.
    EXPECT_EQ(bars, (std::vector<std::string>{"magnet", "hoverboard"}));
    EXPECT_EQ(riding["powerUps"]["models"], nlohmann::json::array({"Skis", "Magnet"}));
    // The jetpack hides the board while it flies and the magnet's bar waits meanwhile.
    const nlohmann::json& flying = dumps[1];
    EXPECT_TRUE(flying["useRocket"]);
    EXPECT_EQ(flying["powerUps"]["models"], nlohmann::json::array({"Magnet", "Rocket"}));
    EXPECT_EQ(flying["powerUps"]["bars"][0]["runTimeCool"], riding["powerUps"]["bars"][0]["runTimeCool"]);
    EXPECT_GT(flying["powerUps"]["chaser"]["position"][2].get<float>(), -20.0f);
}

// Each tutorial prompt is the current language's text of its step; the
// closing words go a second after the last step and stay gone for the run.
struct TutorialCase {
    // Index of the language in AllLanguages, the same number that indexLanguage takes; code only
    // labels the failure messages.
    int language;
    const char* code;
};
class TutorialRun : public MainPageRun, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(TutorialRun, PromptsFollowTheLanguageAndTheLastGoesASecondAfterTheLastStep) {
    const AllLanguages& texts = AllLanguages::Instance();
    const int lang = GetParam().language;
    std::string script = "wait-page containMainGame 10\nset indexLanguage " + std::to_string(lang) +
                         "\nautoplay on\nwait-until play 10\n";
    // 60 dumps 0.25 s apart cover the first 15 s of play, and the one after another 45 s makes 61.
    for (int i = 0; i < 60; ++i) script += "dump\nwait 0.25\n";
    script += "wait 45\ndump\nquit\n";
    auto r = Run(script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto d = Dumps(r);
    ASSERT_EQ(d.size(), 61u);
    EXPECT_EQ(d[0]["guide"], texts.Text("playSwipeLeft", lang)) << GetParam().code;
    // Indexed by stepGuide: entries 0 to 5 ask for a gesture, entry 6 holds the closing words.
    const char* const kStepTexts[] = {"playSwipeLeft", "playSwipeRight",    "playSwipeUp",     "playSwipeDown",
                                      "playUseHoverboard", "playUseHoverbike", "playBeginMove"};
    std::optional<double> done;
    for (const nlohmann::json& dump : d) {
        int step = dump["stepGuide"];
        ASSERT_LE(step, 6);
        // Holds the time of the first dump after the last step, which may be up to 0.25 s later
        // than the step itself.
        if (!done && dump["gameGuide"] == "NO") done = dump["t"].get<double>();
        double since = done ? dump["t"].get<double>() - *done : -1;
        // The stretch from 0.75 to 1.25 s is left unchecked because dumps are 0.25 s apart. If the
        // last step falls at 10.01 and is first seen at 10.25, the words go at 11.01: the dump at
        // 11.00, 0.75 s on, still has them and the one at 11.25, 1.00 s on, does not.
        if (since < 0 || since < 0.75) {
            EXPECT_EQ(dump["guide"], texts.Text(kStepTexts[step], lang)) << GetParam().code << " step " << step;
        } else if (since > 1.25) {
            EXPECT_TRUE(dump["guide"].is_null()) << GetParam().code << " at " << dump["t"] << ": " << dump["guide"];
        }
    }
    ASSERT_TRUE(done) << "the tutorial ends within 15 s";
    EXPECT_GT(d.back()["t"].get<double>(), 60.0);
    EXPECT_TRUE(d.back()["guide"].is_null()) << "still gone a minute into the run";
}
INSTANTIATE_TEST_SUITE_P(Languages, TutorialRun,
                         ::testing::Values(TutorialCase{0, "EN"}, TutorialCase{1, "RU"}, TutorialCase{6, "SA"},
                                           TutorialCase{7, "JP"}));

// A tutorial run begun again, from home or at the next launch, prompts in the
// saved language too.
TEST_F(MainPageRun, ATutorialRunBegunAgainPromptsInTheSavedLanguage) {
    const std::string russian = AllLanguages::Instance().Text("playSwipeLeft", 1);
    // No gesture is made here, so the tutorial is never finished and each new run begins it again.
    // SaveSettingValue stores the language for the launch further down, which does not set it.
    auto first = Run("wait-page containMainGame 10\nset indexLanguage 1\ncall SaveSettingValue\ntap 240 400\n"
                     "wait-until play 4\ndump\nkey escape\nwait 0.5\nclick ButtonHome\nwait 0.2\ndump\n"
                     "tap 240 400\nwait-until play 4\ndump\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    auto d = Dumps(first);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["guide"], russian);
    EXPECT_TRUE(d[1]["guide"].is_null()) << "the menu shows no tutorial";
    EXPECT_EQ(d[2]["guide"], russian) << "after home";
    auto next = Run("wait-page containMainGame 10\ntap 240 400\nwait-until play 4\ndump\nquit\n");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(Dumps(next).at(0)["guide"], russian) << "at the next launch";
}

// The menu's counters show what is owned from the first frame of the menu,
// also when a run is left within the first seconds.
TEST_F(MainPageRun, TheMenuCountersShowTheSavedTotalsAtOnce) {
    // The totals are set while the game is still loading, so the counters have to be right when
    // the menu first appears. The second dump follows ButtonHome with no wait, so counters filled
    // in later would be caught.
    auto r = Run("set totalCoin 1200\ncall SaveCoin\nset totalKey 3\ncall SaveKey\n"
                 "wait-page containMainGame 10\ndump\nset gameGuide NO\ntap 240 400\nwait-until play 4\n"
                 "key escape\nwait 0.5\nclick ButtonHome\ndump\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto d = Dumps(r);
    ASSERT_EQ(d.size(), 2u);
    for (const nlohmann::json& menu : d) {
        EXPECT_EQ(menu["menuCounters"]["hoverboards"], std::to_string(menu["totalSkis"].get<int>())) << menu["t"];
        EXPECT_EQ(menu["menuCounters"]["keys"], "3") << menu["t"];
        // The run may have added coins, so the counter is compared with the balance in the same
        // dump and not with 1200.
        EXPECT_EQ(menu["menuCounters"]["coins"], std::to_string(menu["totalCoin"].get<int>())) << menu["t"];
    }
    EXPECT_EQ(d[0]["totalSkis"], 5);
}

// While head starts or score boosters are owned their buttons hold the left
// column and the timer bars the right one: nothing covers a button.
TEST_F(MainPageRun, TimerBarsNeverCoverTheItemButtons) {
    // Four timers run at once, those of the three pickups and the hoverboard. totalHeadStart keeps
    // its first-launch stock, which gives the second item button.
    auto r = Run("wait-page containMainGame 10\nset gameGuide NO\nset totalScoreBooster 2\ntap 240 400\n"
                 "wait-until play 4\nwait 0.5\npickup magnet\npickup sneaker\npickup xpoint\ndouble-tap\n"
                 "wait 0.7\ndump\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json d = Dumps(r).at(0);
    // A rect is x, y, width, height. Two rects are apart when one ends before or exactly where the
    // other begins on either axis: one from x 0 with width 50 and one from x 50 only touch, which
    // counts as apart.
    auto apart = [](const nlohmann::json& a, const nlohmann::json& b) {
        float ax = a[0], ay = a[1], aw = a[2], ah = a[3], bx = b[0], by = b[1], bw = b[2], bh = b[3];
        return ax + aw <= bx || bx + bw <= ax || ay + ah <= by || by + bh <= ay;
    };
    ASSERT_EQ(d["itemButtons"].size(), 2u) << "the head starts of a first launch and the boosters";
    ASSERT_EQ(d["powerUps"]["bars"].size(), 4u);
    for (const nlohmann::json& bar : d["powerUps"]["bars"]) {
        // Odd slots are in the right column, so 1 and 3 pass and 2 does not.
        EXPECT_EQ(bar["slot"].get<int>() % 2, 1) << bar;
        for (const nlohmann::json& button : d["itemButtons"])
            EXPECT_TRUE(apart(bar["rect"], button["rect"])) << bar["item"] << " " << bar["rect"] << " covers "
                                                            << button["item"] << " " << button["rect"];
    }
}

}  // namespace
