// The ads in the real game, headless: the revive offer's rewarded video
// watched, skipped or failing, the ad manager's schedule from the remote
// settings, and the end-of-run interstitial of the mediation layer, each
// driven through the ad screen's own buttons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "app/GameOutput.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
using nlohmann::json;

// Rewarded videos on network 2 (mode 1, modeReward 2), one at every request.
constexpr const char* kRemote = R"({"mode": 1, "modeReward": 2, "adsPattern": "0", "rewardPattern": "1",
    "admob_reward": "reward-unit", "video_game_id": "game-1", "video_reward": "rewardedVideo"})";
// From the launch to the revive offer of a first run.
constexpr const char* kToRevive =
    "ads on\nwait 4.5\nset gameGuide NO\ntap 240 400\nwait-until play 4\nwait-until over 90\n"
    "wait-dialog mesSaveMeBox 4\n";

class AdsRun : public ::testing::Test {
protected:
    // A first launch in a fresh data folder that holds the remote settings.
    std::vector<json> Run(const std::string& script, const char* remote = kRemote) {
        testing_support::TempDir dataDir;
        std::ofstream(dataDir / "remote-settings.json") << remote;
        auto r = testing_support::runProcess(QUINDLE_EXECUTABLE, {"--headless", "--seed", "11", "--data-dir",
                                                                  dataDir.path().string(), "--script", "-"},
                                             script);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return game_output::Dumps(r.out);
    }
};
}  // namespace

TEST_F(AdsRun, AWatchedVideoRevivesOnceAndTheRunGoesOn) {
    auto d = Run(std::string(kToRevive) +
                 "click ButtonFree\nwait 0.5\ndump\nwait 12\ndump\nclick ButtonAdClose\nwait 1\ndump\nquit\n");
    ASSERT_EQ(d.size(), 3u);
    const json& showing = d[0]["ads"]["showing"];
    ASSERT_TRUE(showing.is_object()) << d[0]["ads"].dump();
    EXPECT_EQ(showing["network"], 2);
    EXPECT_EQ(showing["format"], "rewarded");
    EXPECT_EQ(showing["canSkip"], true);
    EXPECT_EQ(showing["canClose"], false);
    EXPECT_EQ(d[0]["timeScale"], 0) << "the game stands still behind the ad";
    EXPECT_EQ(d[0]["dialogs"], json::array({"mesSaveMeBox"}));
    EXPECT_EQ(d[1]["ads"]["showing"]["earned"], true);
    EXPECT_EQ(d[1]["ads"]["showing"]["canSkip"], false);
    EXPECT_EQ(d[1]["statusGame"], "over") << "the reward is paid when the player comes back from the video";
    EXPECT_EQ(d[2]["ads"]["showing"], nullptr);
    EXPECT_EQ(d[2]["statusGame"], "play");
    EXPECT_EQ(d[2]["timeSaveMe"], 1) << "revived once";
    EXPECT_EQ(d[2]["dialogs"], json::array());
    EXPECT_EQ(d[2]["ads"]["manager"]["rewardPending"], false);
}

// A skipped video and a video that fails to show both leave the offer open
// with its countdown stopped: the player can still pay or tap outside.
TEST_F(AdsRun, ASkippedOrFailedVideoRevivesNothingAndTheOfferWaits) {
    struct Case {
        const char* name;
        const char* before;
        const char* watch;
        int videosShown;
    };
    for (const Case& c : {Case{"skipped", "", "wait 2\nclick ButtonAdSkip\nwait 1\n", 1},
                          Case{"failed", "ad-network 2 failure show\n", "wait 1\n", 0}}) {
        SCOPED_TRACE(c.name);
        auto d = Run(std::string(kToRevive) + c.before + "click ButtonFree\n" + c.watch +
                     "dump\nwait 5\ndump\ntap 240 60\nwait 0.3\ndump\nquit\n");
        ASSERT_EQ(d.size(), 3u);
        EXPECT_EQ(d[0]["ads"]["showing"], nullptr);
        EXPECT_EQ(d[0]["ads"]["networks"][1]["rewarded"], c.videosShown);
        EXPECT_EQ(d[0]["timeScale"], 1);
        EXPECT_EQ(d[0]["timeSaveMe"], 0) << "nothing earned, no revive";
        EXPECT_EQ(d[1]["dialogs"], json::array({"mesSaveMeBox"})) << "the offer waits without its countdown";
        EXPECT_EQ(d[1]["statusGame"], "over");
        EXPECT_EQ(d[2]["dialogs"], json::array({"bonusFirstBox"})) << "a tap outside still ends the run";
    }
}
