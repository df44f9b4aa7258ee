// The ad manager over the stand-in networks: the patterns and modes send each
// request to the right network (or none), the positions wrap, odd patterns
// stay harmless, and a rewarded request answers its own callback once, only
// with an earned reward counting.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/AdNetworkWrappers.h"
#include "ads/AdServices.h"
#include "ads/AdsManager.h"
#include "online/RemoteConfig.h"
#include "online/RemoteSettings.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace {
AdLayerSettings Quick() {
    AdLayerSettings s;
    for (engine::AdNetworkSettings& n : s.networks) {
        n.loadDelaySeconds = 0.1;
        n.closeDelaySeconds = 1;
        n.videoSeconds = 2;
    }
    return s;
}

class AdsManagerTest : public ::testing::Test {
protected:
    void Start(const std::string& remote) {
        ASSERT_TRUE(SharedRemoteSettings().Accept(remote, "test"));
        engine::SceneObject& o = world.createObject(AdsManager::kObjectName);
        o.addComponent<RemoteConfig>();
        o.addComponent<AdmobInterstitial>();
        o.addComponent<VideoAdsInterstitial>();
        o.addComponent<AdmobReward>();
        o.addComponent<VideoAdsReward>();
        manager = &o.addComponent<AdsManager>();
        Step(0.5);
    }
    void Step(double seconds) { world.advance(seconds); }
    // The network of the ad that the request put on the screen (0: none), closed again afterwards.
    int Shown() {
        Step(0.05);
        const engine::AdShow* show = ads.networks().current();
        const int network = show ? show->network : 0;
        if (show) {
            Step(2.1);
            ads.networks().closeCurrent();
        }
        Step(0.5);  // delivered, and the preloads filled
        return network;
    }
    AdsManager::CallBack Answer() {
        return [this](int res) { answers.push_back(res); };
    }

    void SetUp() override {
        AdsManager::adsTimes = 0;
        AdsManager::rewardTimes = 0;
    }
    void TearDown() override { SharedRemoteSettings().Accept("{}", "test"); }

    engine::World world;
    AdServices ads{world, Quick(), true};
    AdsManager* manager = nullptr;
    std::vector<int> answers;
};

constexpr const char* kUnits = R"("admob_interstitial": "i1", "admob_reward": "r1", "video_game_id": "g",
    "video_interstitial": "video", "video_reward": "rewardedVideo")";
std::string Remote(const std::string& values) { return "{" + values + ", " + kUnits + "}"; }
}  // namespace

TEST_F(AdsManagerTest, PatternsAndModesSendEachShowToItsNetwork) {
    struct Case {
        const char* remote;
        bool rewarded;
        std::vector<int> networks;  // of the successive requests, 0 for none
    };
    const std::vector<Case> cases = {
        {R"("mode": 4, "adsPattern": "0120")", false, {0, 1, 2, 0, 0, 1}},
        {R"("mode": 0, "adsPattern": "11")", false, {0, 0}},  // network 0 shows nothing
        {R"("mode": 2, "adsPattern": "101")", false, {2, 0, 2, 2}},
        {R"("mode": 0, "rewardPattern": "101")", true, {2, 0, 2}},
        {R"("mode": 1, "modeReward": 2, "rewardPattern": "1")", true, {2, 2}},
        {R"("mode": 4, "rewardPattern": "0132")", true, {2, 1, 2, 2}},  // in mode 4 an entry of 0 still shows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        world.clear();
        AdsManager::adsTimes = AdsManager::rewardTimes = 0;
        Start(Remote(c.remote));
        Step(0.5);
        std::vector<int> shown;
        for (size_t i = 0; i < c.networks.size(); ++i) {
            if (c.rewarded) manager->ShowReward(Answer());
            else manager->ShowInterstitial();
            shown.push_back(Shown());
        }
        EXPECT_EQ(shown, c.networks);
    }
}

// Empty: no show, no advance; a position left beyond a shorter pattern goes on
// at its remainder; a character that is no digit counts as 0.
TEST_F(AdsManagerTest, OddPatternsHaveAMeaning) {
    EXPECT_EQ(ReadAdPattern("1x2", "test"), (std::vector<int>{1, 0, 2}));
    EXPECT_TRUE(ReadAdPattern("", "test").empty());
    struct Case {
        std::vector<int> pattern;
        int times;
        std::optional<int> entry;
        int after;
    };
    for (const Case& c : {Case{{}, 3, std::nullopt, 3}, Case{{1, 2}, 5, 2, 0}, Case{{1, 2, 3}, 2, 3, 0},
                          Case{{4}, -7, 4, 0}}) {
        int times = c.times;
        EXPECT_EQ(NextPatternEntry(c.pattern, times), c.entry);
        EXPECT_EQ(times, c.after);
    }
    Start(Remote(R"("mode": 4, "adsPattern": "")"));
    manager->ShowInterstitial();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(AdsManager::adsTimes, 0);
}

TEST_F(AdsManagerTest, ARewardAnswersItsOwnRequestOnceAndOnlyAnEarnedOneCounts) {
    Start(Remote(R"("mode": 4, "rewardPattern": "12", "adsPattern": "2")"));
    // Network 1: watched to its end; the closing that follows says nothing more.
    manager->ShowReward(Answer());
    Shown();
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_FALSE(manager->admobReward->pending());
    // Network 2: skipped.
    manager->ShowReward(Answer());
    Step(0.5);
    ads.networks().skipCurrent();
    Step(0.5);
    EXPECT_EQ(answers, (std::vector<int>{1, -1}));
    // A later interstitial of network 2 reports to the same listener: no callback hears it.
    manager->ShowInterstitial();
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(answers, (std::vector<int>{1, -1}));

    // Nothing ready: nothing shows, no callback is called and none is left pending.
    ads.networks().setSettings(1, {0, 0.1, engine::AdFailure::None, 1, 2});
    manager->admobReward->RequestRewardedAd();
    Step(0.5);
    AdsManager::rewardTimes = 0;
    manager->ShowReward(Answer());
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(manager->admobReward->pending());
    EXPECT_EQ(answers.size(), 2u);
}
