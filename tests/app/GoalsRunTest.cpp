// The daily goals through the real game against a real score server on
// loopback: downloaded and taken at the first menu, kept across launches,
// refused again on the day they were paid, counted in a run and paid once,
// and kept when the server is down.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

#include "GameOutput.h"
#include "lang/AllLanguages.h"
#include "support/ProcessRunner.h"
#include "support/ScoreServerProcess.h"
#include "support/TempDir.h"

namespace {
using nlohmann::json;

constexpr int kArabic = 6;

class GoalsRun : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<testing_support::ScoreServerProcess>(serverDir.path());
        ASSERT_TRUE(server->started()) << server->log();
        url = server->baseUrl();
    }
    // A launch: the menu, then `script`, then a dump.
    std::vector<json> Launch(const std::string& script, const std::string& beforeMenu = "") {
        auto r = testing_support::runProcess(
            QUINDLE_EXECUTABLE,
            {"--headless", "--seed", "7", "--data-dir", dataDir.path().string(), "--score-server", url, "--script", "-"},
            // Never rated: the rating offer stays out of the dialogs' way.
            "set clickRate 1\n" + beforeMenu + "wait-page containMainGame 10\nwait-goals 60\n" + script + "dump\nquit\n");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return game_output::Dumps(r.out);
    }
    static std::string Repeat(const std::string& line, int times) {
        std::string s;
        for (int i = 0; i < times; ++i) s += line;
        return s;
    }
    static constexpr const char* kRun = "set gameGuide NO\ntap 240 400\nwait-until play 5\n";

    testing_support::TempDir serverDir, dataDir;
    std::unique_ptr<testing_support::ScoreServerProcess> server;
    std::string url;
};

TEST_F(GoalsRun, TodaysGoalsAreTakenKeptPaidOnceAndNotOfferedAgainThatDay) {
    json first = Launch("").back()["goals"];
    const std::string mission = first["mission"]["offered"], challenge = first["challenge"]["offered"];
    ASSERT_EQ(std::count(mission.begin(), mission.end(), ';'), 5) << mission << game_output::Log(dataDir.path());
    EXPECT_EQ(first["mission"]["accepted"], mission) << "the first offer of a launch is taken";
    EXPECT_EQ(first["challenge"]["accepted"], challenge);
    EXPECT_EQ(first["dialogs"]["missionsBox"]["button"], "Cancel");
    EXPECT_EQ(first["dialogs"]["missionsBox"]["noContent"], nullptr);

    // The next launch keeps them without asking; a run counts them and pays each once.
    const int required = first["mission"]["required"];
    const size_t letters = first["challenge"]["letters"].size();
    std::vector<json> run = Launch(std::string(kRun) + Repeat("pickup missions\n", required - 1) + "dump\n" +
                                   "pickup missions\ndump\npickup missions\n" +
                                   Repeat("pickup challenge\n", static_cast<int>(letters)) + "pickup challenge\n");
    ASSERT_EQ(run.size(), 3u);
    EXPECT_EQ(run[0]["goals"]["mission"]["collected"], required - 1);
    EXPECT_EQ(run[0]["goals"]["panels"]["missions"]["text"], std::to_string(required - 1) + "/" + std::to_string(required));
    EXPECT_EQ(run[1]["goals"]["mission"]["paid"], 1);
    EXPECT_EQ(run[1]["goals"]["mission"]["accepted"], "");
    EXPECT_EQ(run[1]["goals"]["mission"]["completed"], mission);
    EXPECT_EQ(run[1]["goals"]["panels"]["missions"], nullptr) << "the panel goes with the paid mission";
    json paid = run[2]["goals"];
    EXPECT_EQ(paid["mission"]["paid"], 1) << "a pickup after the payout pays nothing";
    EXPECT_EQ(paid["challenge"]["paid"], 1);
    EXPECT_EQ(paid["challenge"]["completed"], challenge);
    EXPECT_EQ(paid["challenge"]["collected"], paid["challenge"]["letters"]);

    // Same day: the server offers the same goals, which were paid today.
    json again = Launch("open missionsBox\nwait 0.5\ndump\nclick ButtonClose\nwait 1\nopen challengeBox\n").back()["goals"];
    EXPECT_EQ(again["mission"]["offered"], "");
    EXPECT_EQ(again["mission"]["accepted"], "");
    EXPECT_EQ(again["dialogs"]["missionsBox"]["noContent"], "No missions");
    EXPECT_EQ(again["dialogs"]["missionsBox"]["button"], "Apply");
    EXPECT_EQ(again["dialogs"]["challengeBox"]["noContent"], "No challenge");

    // A launch on a new day (its daily reset sets the flags before the menu) takes them again.
    json tomorrow = Launch("", "set newMissions true\nset newChallenge true\n").back()["goals"];
    EXPECT_EQ(tomorrow["mission"]["accepted"], mission);
    EXPECT_EQ(tomorrow["challenge"]["accepted"], challenge);
}

TEST_F(GoalsRun, WithTheServerDownYesterdaysAcceptedGoalsStayAndTheRunShowsThem) {
    json first = Launch("").back()["goals"];
    const std::string mission = first["mission"]["accepted"];
    ASSERT_FALSE(mission.empty()) << game_output::Log(dataDir.path());
    server.reset();
    std::vector<json> d =
        Launch(std::string(kRun) + "dump\nwait 2.5\n", "set newMissions true\nset newChallenge true\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["goals"]["mission"]["accepted"], mission);
    EXPECT_EQ(d[0]["goals"]["dialogs"]["missionsBox"]["button"], "Cancel");
    EXPECT_EQ(d[0]["goals"]["panels"]["missions"]["text"], "0/" + std::to_string(int(first["mission"]["required"])));
    EXPECT_NE(d[0]["goals"]["panels"]["challenge"], nullptr) << "the word shows for 2 s at the start";
    EXPECT_EQ(d[1]["goals"]["panels"]["challenge"], nullptr);

    // Dropped with Cancel while the server is down: nothing is offered, Apply closes the dialog.
    std::vector<json> dropped = Launch("open missionsBox\nwait 0.5\nclick ButtonApplyCancel\nwait-goals 60\ndump\nclick ButtonApplyCancel\nwait 1\n");
    EXPECT_EQ(dropped[0]["goals"]["mission"]["accepted"], "");
    EXPECT_EQ(dropped[0]["goals"]["dialogs"]["missionsBox"]["noContent"], "No missions");
    EXPECT_EQ(dropped[0]["dialogs"], json::array({"missionsBox"}));
    EXPECT_EQ(dropped[1]["dialogs"], json::array());
}

// The bot plays as a player who goes for the goals: the track's own pickups count, the letters in the
// word's order, and each goal is paid once, within the run it was collected in. A mission of the
// catalogue's middle size and its longest word.
TEST_F(GoalsRun, AnAutopilotRunCollectsTheGoalsOnTheTrackAndIsPaidOnce) {
    const std::string mission = "d;m;0;20;1;2", challenge = "d;c;MAGNET;1;2,3";
    std::vector<json> d = Launch("set dataMissionsUse " + mission + "\ncall ResetMissions\nset dataChallengeUse " +
                                 challenge + "\ncall ResetChallenge\n" + kRun + "autoplay on\n" +
                                 Repeat("wait 5\ndump\n", 40));
    ASSERT_EQ(d.size(), 41u);
    const json word = d[0]["goals"]["challenge"]["letters"];
    const json* missionPaid = nullptr;
    const json* challengePaid = nullptr;
    bool progressShown = false;
    for (const json& dump : d) {
        const json& goals = dump["goals"];
        const json& letters = goals["challenge"]["collected"];
        ASSERT_LE(letters.size(), word.size());
        EXPECT_TRUE(std::equal(letters.begin(), letters.end(), word.begin())) << letters << " is no start of " << word;
        const int collected = goals["mission"]["collected"];
        if (!goals["mission"]["accepted"].get<std::string>().empty() && collected > 0) {
            EXPECT_EQ(goals["panels"]["missions"]["text"], std::to_string(collected) + "/20");
            progressShown = true;
        }
        if (!missionPaid && goals["mission"]["paid"] == 1) missionPaid = &dump;
        if (!challengePaid && goals["challenge"]["paid"] == 1) challengePaid = &dump;
    }
    EXPECT_TRUE(progressShown) << game_output::Log(dataDir.path());
    ASSERT_TRUE(missionPaid && challengePaid) << d.back()["goals"] << game_output::Log(dataDir.path());
    for (const json* paid : {missionPaid, challengePaid})
        EXPECT_EQ((*paid)["autoplayRecord"]["crashes"], 0) << "collected within the first run";
    EXPECT_EQ((*missionPaid)["goals"]["mission"]["collected"], 20);
    EXPECT_EQ((*missionPaid)["goals"]["mission"]["completed"], mission);
    EXPECT_EQ((*missionPaid)["goals"]["mission"]["accepted"], "");
    EXPECT_EQ((*challengePaid)["goals"]["challenge"]["collected"], word) << "letters in the word's order";
    EXPECT_EQ((*challengePaid)["goals"]["challenge"]["completed"], challenge);
    EXPECT_EQ((*challengePaid)["goals"]["challenge"]["accepted"], "");
    EXPECT_EQ(d.back()["goals"]["mission"]["paid"], 1) << "paid once";
    EXPECT_EQ(d.back()["goals"]["challenge"]["paid"], 1);
}

// The reward panel and the goal panels show over the run: a swipe that starts on one still steers the hero.
TEST_F(GoalsRun, SwipesThatStartOnTheRunsPanelsStillSteer) {
    std::vector<json> d = Launch(std::string(kRun) +
                                 // Paid: the reward panel in the middle of the screen; a swipe up from it jumps.
                                 "set dataMissionsUse d;m;0;1;1;1\ncall ResetMissions\npickup missions\n"
                                 "press 240 520\nmove 240 595\nmove 240 670\nrelease\nwait 0.3\ndump\nwait 2.5\n"
                                 // A letter taken: the word across the screen; a swipe left from it changes lanes.
                                 "set dataChallengeUse d;c;AB;1;1,2\ncall ResetChallenge\npickup challenge\n"
                                 "press 240 538\nmove 165 538\nmove 90 538\nrelease\nwait 0.6\ndump\n"
                                 // A pickup counted: the mission's panel under the pause button; a swipe right from it.
                                 "set dataMissionsUse d;m;0;5;1;1\ncall ResetMissions\npickup missions\nwait 0.1\n"
                                 "press 85 600\nmove 160 600\nmove 235 600\nrelease\nwait 0.6\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_GT(d[0]["hero"]["y"].get<double>(), 1.0) << "jumped from the reward panel";
    EXPECT_EQ(d[1]["hero"]["lane"], -1) << "changed lanes from the word's panel";
    EXPECT_EQ(d[2]["goals"]["panels"]["missions"]["text"], "1/5");
    EXPECT_EQ(d[2]["hero"]["lane"], d[1]["hero"]["lane"].get<int>() + 1) << "changed lanes from the mission's panel";
}

struct RewardCase {
    int kind;
    const char* total;
    int amount, paid;
};

// Every reward kind, for a mission and for a challenge (a range of one amount), paid exactly once.
TEST_F(GoalsRun, EachRewardKindIsPaidOnceThroughTheRewardPanel) {
    const RewardCase cases[] = {{0, "totalCoin", 150, 200}, {1, "totalKey", 3, 3}, {2, "totalSkis", 2, 2},
                                {3, "totalHeadStart", 2, 2}, {4, "totalScoreBooster", 2, 2}};
    std::string script = kRun;
    for (const RewardCase& c : cases) {
        script += "dump\nset dataMissionsUse d;m;1;2;" + std::to_string(c.kind) + ";" + std::to_string(c.amount) +
                  "\ncall ResetMissions\npickup missions\npickup missions\npickup missions\ndump\n";
        script += "set dataChallengeUse d;c;Ab1;" + std::to_string(c.kind) + ";" + std::to_string(c.amount) + "," +
                  std::to_string(c.amount + 1) + "\ncall ResetChallenge\n" + Repeat("pickup challenge\n", 4) + "dump\n";
    }
    std::vector<json> d = Launch(script);
    ASSERT_EQ(d.size(), 3 * std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const RewardCase& c = cases[i];
        const json &before = d[3 * i], &afterMission = d[3 * i + 1], &afterChallenge = d[3 * i + 2];
        SCOPED_TRACE(c.total);
        EXPECT_EQ(int(afterMission[c.total]) - int(before[c.total]), c.paid);
        EXPECT_EQ(int(afterChallenge[c.total]) - int(afterMission[c.total]), c.paid);
        EXPECT_EQ(afterChallenge["goals"]["mission"]["paid"], i + 1);
        EXPECT_EQ(afterChallenge["goals"]["challenge"]["paid"], i + 1);
    }
}

TEST_F(GoalsRun, DialogsAndPanelsSpeakTheChosenLanguage) {
    const AllLanguages& texts = AllLanguages::Instance();
    for (int language : {0, kArabic}) {
        SCOPED_TRACE(language);
        std::vector<json> d = Launch("set indexLanguage " + std::to_string(language) +
                                     "\nopen missionsBox\nwait 0.5\nclick ButtonClose\nwait 1\nopen challengeBox\nwait 0.5\ndump\n" +
                                     "click ButtonClose\nwait 1\n" + kRun + "pickup challenge\n");
        json goals = d[0]["goals"];
        EXPECT_EQ(goals["dialogs"]["missionsBox"]["title"], texts.Text("menuMissions", language));
        EXPECT_EQ(goals["dialogs"]["missionsBox"]["info"], texts.Text("menuTitleMissions", language));
        EXPECT_EQ(goals["dialogs"]["challengeBox"]["title"], texts.Text("menuChallenge", language));
        EXPECT_EQ(goals["dialogs"]["challengeBox"]["button"], texts.Text("menuCancel", language));
        // The word reads in its own order, whatever the language's direction; the first letter is taken.
        json tiles = d[1]["goals"]["panels"]["challenge"];
        ASSERT_EQ(tiles.size(), goals["challenge"]["letters"].size());
        EXPECT_EQ(tiles[0]["letter"], goals["challenge"]["letters"][0]);
        EXPECT_GT(tiles[0]["color"][0].get<double>(), 0.9) << "the collected letter is yellow";
        EXPECT_LT(tiles[1]["color"][0].get<double>(), 0.1);
    }
}

}  // namespace
