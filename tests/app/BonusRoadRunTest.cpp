// A bonus road in the real game, on several seeds and both road kinds: the hero
// comes down onto the road, collects its coins, and at its end the run goes on
// on a normal scene, scoring.
#include <gtest/gtest.h>

#include <set>

#include "GameOutput.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {

std::vector<nlohmann::json> RunBonusRoad(uint64_t seed, std::string& err) {
    testing_support::TempDir dataDir;
    auto r = testing_support::runProcess(
        QUINDLE_EXECUTABLE, {"--headless", "--seed", std::to_string(seed), "--data-dir", dataDir.path().string(), "--script", "-"},
        "wait 6\nset gameGuide NO\ntap 240 400\nwait-until play 10\nautoplay on\nwait 2\n"
        "pickup roadBonus\nwait-until play 20\nwait 2\ndump\n"  // on the road
        "wait-until bonusEffect 40\nwait-until play 5\nwait 3\ndump\nwait 2\ndump\nquit\n");
    err = r.err;
    EXPECT_EQ(r.exitCode, 0) << "seed " << seed << ": " << r.err;
    return game_output::Dumps(r.out);
}

TEST(BonusRoadRun, EverySeedRunsTheRoadAndComesBackToTheNormalTrack) {
    std::set<int> roads;
    for (uint64_t seed : {7, 31, 41, 42, 43}) {
        std::string err;
        std::vector<nlohmann::json> d = RunBonusRoad(seed, err);
        ASSERT_EQ(d.size(), 3u) << "seed " << seed << ": " << err;
        const nlohmann::json &road = d[0], &back = d[1], &later = d[2];
        int scene = road["track"]["scene"];
        roads.insert(scene);
        EXPECT_TRUE(road["useBonus"]) << seed;
        EXPECT_TRUE(scene == 3 || scene == 4) << seed << ": on a bonus scene";
        EXPECT_NEAR(road["hero"]["y"].get<double>(), 0, 0.5) << seed << ": running on the road, not hanging above it";
        EXPECT_GT(road["coinPlayer"].get<int>(), 0) << seed << ": the road's coins are collected";
        EXPECT_GT(back["coinPlayer"].get<int>(), road["coinPlayer"].get<int>() + 10) << seed;

        EXPECT_FALSE(back["useBonus"]) << seed;
        EXPECT_EQ(back["statusGame"], "play") << seed;
        EXPECT_LT(back["track"]["scene"].get<int>(), 3) << seed << ": a normal scene";
        EXPECT_EQ(back["track"]["codes"].size(), 4u) << seed;
        // Landed on the normal track (and perhaps jumping the next obstacle).
        EXPECT_GT(back["hero"]["y"].get<double>(), -0.5) << seed;
        EXPECT_LT(back["hero"]["y"].get<double>(), 8) << seed;
        EXPECT_GT(later["scorePlayer"].get<double>(), back["scorePlayer"].get<double>() + 10) << seed << ": the run goes on";
    }
    EXPECT_EQ(roads, (std::set<int>{3, 4})) << "both road kinds";
}

}  // namespace
