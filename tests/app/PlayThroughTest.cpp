// Ten minutes of the real game with the autopilot playing: a bonus road, a
// balloon flight and a revive paid with a key, then the run ends; a second
// launch on the same data folder finds what the first one saved.
#include <gtest/gtest.h>

#include "GameOutput.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {

class PlayThrough : public ::testing::Test {
protected:
    std::vector<nlohmann::json> Run(const std::string& script) {
        auto r = testing_support::runProcess(
            QUINDLE_EXECUTABLE, {"--headless", "--seed", "7", "--data-dir", dataDir.path().string(), "--script", "-"}, script);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return game_output::Dumps(r.out);
    }
    std::string Log() const { return game_output::Log(dataDir.path()); }
    testing_support::TempDir dataDir;
};

TEST_F(PlayThrough, TenMinutesWithABonusRoadABalloonAndAReviveThenTheNextLaunchFindsTheSaves) {
    const std::vector<nlohmann::json> d = Run(
        "wait 6\nset gameGuide NO\ncall SaveGameGuide\nset totalKey 5\ncall SaveKey\nautoplay on\n"
        "wait-until play 10\nwait 30\n"
        "wait-until play 30\npickup roadBonus\nwait-until play 20\nwait-until bonusEffect 60\nwait-until play 5\n"
        "wait 4\ndump\n"  // 0: back from the bonus road
        "wait 30\nwait-until play 30\npickup balloon\nwait-until flyScene 2\nwait-until play 30\nwait 4\ndump\n"  // 1: landed
        "wait 20\nwait-until play 30\nautoplay off\nwait-until over 60\nwait-dialog mesSaveMeBox 4\ndump\n"  // 2: crashed
        "click ButtonSaveMe\nwait-until play 5\nautoplay on\nwait 1\ndump\n"  // 3: revived
        "wait 480\nwait-until play 30\ndump\n"  // 4: ten minutes in
        "autoplay off\nwait-until over 60\nwait-dialog mesSaveMeBox 4\ntap 240 60\n"  // declined
        "wait-dialog bonusFirstBox 5\ndump\n"  // 5: the welcome bonus of a first declined run
        "click ButtonBonusFirst\nwait 2\ndump\nquit\n");  // 6: the run is over
    ASSERT_EQ(d.size(), 7u);
    const nlohmann::json &road = d[0], &balloon = d[1], &crash = d[2], &revived = d[3], &late = d[4], &declined = d[5],
                         &end = d[6];

    EXPECT_FALSE(road["useBonus"]);
    EXPECT_EQ(road["statusGame"], "play");
    EXPECT_LT(road["track"]["scene"].get<int>(), 3) << "back on a normal scene";
    EXPECT_GE(road["autoplayRecord"]["bonusRoads"].get<int>(), 1);
    EXPECT_EQ(balloon["statusGame"], "play");
    EXPECT_LT(balloon["track"]["scene"].get<int>(), 3);
    EXPECT_NEAR(balloon["hero"]["y"].get<double>(), 0, 8) << "landed, not hanging at the flight's height";
    EXPECT_GE(balloon["autoplayRecord"]["balloons"].get<int>(), 1);

    EXPECT_EQ(crash["statusGame"], "over");
    EXPECT_EQ(revived["statusGame"], "play");
    EXPECT_EQ(revived["totalKey"], crash["totalKey"].get<int>() - 1) << "the first revive costs one key";
    EXPECT_GE(late["t"].get<double>(), 600.0);
    EXPECT_GT(late["autoplayRecord"]["longestRun"].get<double>(), 120.0);

    EXPECT_EQ(end["statusGame"], "over");
    EXPECT_EQ(end["page"], "containHighScore") << "a new best score";
    EXPECT_GT(end["coinPlayer"].get<int>(), 500);
    EXPECT_EQ(end["totalCoin"], declined["totalCoin"].get<int>() + end["coinPlayer"].get<int>()) << "the run's coins are banked";
    EXPECT_DOUBLE_EQ(end["totalScore"].get<double>(), end["scorePlayer"].get<double>()) << "the best score is the run's";
    EXPECT_GT(end["totalScore"].get<double>(), 3000.0);
    EXPECT_EQ(Log().find(" error "), std::string::npos) << Log();

    const std::vector<nlohmann::json> next = Run("wait 6\ndump\nquit\n");
    ASSERT_EQ(next.size(), 1u);
    const nlohmann::json& menu = next[0];
    for (const char* saved : {"totalCoin", "gameGuide", "indexTypeTerrain", "indexRunTerrain", "listCodeTerrain"})
        EXPECT_EQ(menu[saved], end[saved]) << saved << " as the first launch saved it";
    // The best score is kept in whole points, the track's heights to the thousandth.
    EXPECT_NEAR(menu["totalScore"].get<double>(), end["totalScore"].get<double>(), 0.5);
    for (const char* saved : {"pointRunTerrain", "pointHeroTerrain"})
        EXPECT_NEAR(menu[saved].get<double>(), end[saved].get<double>(), 1e-3) << saved << " as the first launch saved it";
    EXPECT_EQ(menu["statusGame"], "menu");
    EXPECT_EQ(menu["track"]["scene"], end["indexTypeTerrain"]) << "the menu shows the track where the run ended";
    EXPECT_EQ(menu["track"]["codes"].size(), 4u);
}

}  // namespace
