// Network 2's way: ads by placement after an initialisation with a game id,
// one listener hearing every placement, a finish reported once per show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/PlacementAdNetwork.h"

using Result = engine::PlacementAdNetwork::ShowResult;

namespace {
// Writes the three callbacks as text into one list, so a single comparison covers both what was
// heard and in which order, across placements.
class Heard : public engine::PlacementAdNetwork::Listener {
public:
    void OnReady(const std::string& p) override { lines.push_back("ready " + p); }
    void OnError(const std::string& m) override { lines.push_back("error " + m); }
    void OnFinish(const std::string& p, Result r) override {
        lines.push_back("finish " + p + (r == Result::Finished ? " finished" : r == Result::Skipped ? " skipped" : " failed"));
    }
    std::vector<std::string> lines;
};

class PlacementAds : public ::testing::Test {
protected:
    engine::SimulatedAdNetworks networks{{engine::AdNetworkSettings{}, engine::AdNetworkSettings{}}, 3};
    // Bound to network 2, so changes made through networks.setSettings(2, ...) govern how these
    // placements load and show.
    engine::PlacementAdNetwork video{networks, 2};
    Heard heard;
    void SetUp() override { video.addListener(&heard); }
    // heard is declared after video and so is destroyed first. Removing it here keeps video from
    // holding a pointer to a dead listener.
    void TearDown() override { video.removeListener(&heard); }
};
}  // namespace

TEST_F(PlacementAds, NothingLoadsBeforeTheNetworkHasAGameId) {
    // An empty id does not count as an initialisation, which is why the later call with "1234567"
    // still takes effect while the one after it is ignored.
    video.initialize("", false);
    video.load("rewardedVideo", engine::AdFormat::Rewarded);
    networks.advance(1);
    EXPECT_FALSE(video.isReady("rewardedVideo"));
    EXPECT_EQ(heard.lines, std::vector<std::string>{"error rewardedVideo: the ad unit id is empty"});
    video.initialize("1234567", true);
    video.initialize("other", false);
    EXPECT_EQ(video.gameId(), "1234567") << "a second initialisation changes nothing";
    video.load("rewardedVideo", engine::AdFormat::Rewarded);
    networks.advance(1);
    EXPECT_TRUE(video.isReady("rewardedVideo"));
}

TEST_F(PlacementAds, EachShowFinishesOnceAndEveryListenerHearsEveryPlacement) {
    engine::AdNetworkSettings quick;
    quick.closeDelaySeconds = 1;
    quick.videoSeconds = 3;
    networks.setSettings(2, quick);
    video.initialize("g", false);
    video.load("video", engine::AdFormat::Interstitial);
    video.load("rewardedVideo", engine::AdFormat::Rewarded);
    networks.advance(1);
    // Drops the ready lines of the two first loads, so the list below starts with the shows.
    heard.lines.clear();

    video.show("rewardedVideo");
    // Exactly the video's length, so closing it counts as finished and not as skipped.
    networks.advance(3);
    networks.closeCurrent();
    networks.advance(0.1);
    video.show("video");
    // This second serves two ends: the interstitial reaches its close delay, and the rewarded
    // placement finishes its reload, which gives the ready line between the two finishes.
    networks.advance(1);
    networks.closeCurrent();
    networks.advance(0.1);
    EXPECT_TRUE(video.isReady("rewardedVideo")) << "a shown placement loads again by itself";
    // No time passes before the check, so the failed finish is reported inside the call itself.
    video.show("never loaded");
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"finish rewardedVideo finished", "ready rewardedVideo",
                                                     "finish video finished", "finish never loaded failed"}));
}

TEST_F(PlacementAds, ALoadWhileThePlacementShowsWaitsForItsEnd) {
    video.initialize("g", false);
    video.load("video", engine::AdFormat::Interstitial);
    networks.advance(1);
    video.show("video");
    networks.advance(0.1);
    video.load("video", engine::AdFormat::Interstitial);
    networks.advance(0.1);
    ASSERT_NE(networks.current(), nullptr) << "the load must not take the showing ad off the screen";
    // The second load is still waiting, and the ad can only be closed once its delay is over.
    networks.advance(networks.settings(2).closeDelaySeconds);
    networks.closeCurrent();
    networks.advance(0.1);
    // Only 0.1 s has passed since the close, too little for the successor to load. The next full
    // second is enough.
    EXPECT_FALSE(video.isReady("video"));
    networks.advance(1);
    EXPECT_TRUE(video.isReady("video")) << "its successor loads once it closed";
}
