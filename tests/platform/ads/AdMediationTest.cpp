// The mediation layer: the network in list order or by weight among those
// ready, one answer per rewarded show, nothing and no answer when none is ready.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/ads/AdMediation.h"

namespace {
class Mediation : public ::testing::Test {
protected:
    // Interstitials close after 1 s, videos run 2 s.
    static constexpr engine::AdNetworkSettings kShort{1, 0.5, engine::AdFailure::None, 1, 2};
    engine::SimulatedAdNetworks networks{{kShort, kShort}, 5};
    std::vector<std::optional<bool>> answers;

    engine::MediationSettings Both(bool byWeight, int weight1 = 1, int weight2 = 1) {
        return {byWeight, {{1, weight1, "m1-i", "m1-r"}, {2, weight2, "m2-i", "m2-r"}}};
    }
    void Fill(int network, double rate) {
        engine::AdNetworkSettings s = networks.settings(network);
        s.fillRate = rate;
        networks.setSettings(network, s);
    }
    // Watches the video up to its end (or skips it) and closes it.
    void Finish(bool watch) {
        networks.advance(watch ? 2 : 0.5);
        watch ? networks.closeCurrent() : networks.skipCurrent();
        networks.advance(0.1);
    }
    auto Answer() {
        return [this](bool done) { answers.push_back(done); };
    }
};
}  // namespace

TEST_F(Mediation, InListOrderTheFirstNetworkWithAnAdServes) {
    Fill(1, 0);
    engine::AdMediation m(networks, Both(false), 1);
    EXPECT_FALSE(m.showRewarded(Answer())) << "not initialised: nothing";
    m.initialize();
    m.initialize();
    networks.advance(1);
    ASSERT_TRUE(m.showRewarded(Answer()));
    EXPECT_EQ(networks.current()->network, 2) << "network 1 had no fill";
    Finish(true);
    Fill(1, 1);
    networks.advance(1);
    ASSERT_TRUE(m.showInterstitial()) << "network 1 is asked again at the next request";
    networks.advance(0.1);
    EXPECT_EQ(networks.current()->network, 2) << "network 1's failed load is only tried again now";
    networks.advance(1);
    networks.closeCurrent();
    networks.advance(1);
    ASSERT_TRUE(m.showInterstitial());
    EXPECT_EQ(networks.current()->network, 1);
    EXPECT_EQ(answers, std::vector<std::optional<bool>>{true});
}

TEST_F(Mediation, ARewardedShowAnswersOnceAndNothingReadyAnswersNever) {
    engine::AdMediation m(networks, Both(false), 1);
    m.initialize();
    networks.advance(1);
    m.showRewarded(Answer());
    EXPECT_FALSE(m.showRewarded(Answer())) << "one ad on the screen at a time";
    Finish(false);
    // From now on no network fills: the successors of the shown ads fail to load.
    Fill(1, 0);
    Fill(2, 0);
    m.showRewarded(Answer());
    Finish(true);
    EXPECT_EQ(answers, (std::vector<std::optional<bool>>{false, true}));
    EXPECT_EQ(m.record().rewarded, 2);

    networks.advance(1);
    answers.clear();
    EXPECT_FALSE(m.showRewarded(Answer()));
    networks.advance(5);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(m.record().lastResult, "nothing ready");
}

TEST_F(Mediation, ByWeightTheNetworksShareTheShows) {
    engine::AdMediation m(networks, Both(true, 3, 1), 9);
    m.initialize();
    int first = 0;
    for (int i = 0; i < 200; ++i) {
        networks.advance(1);
        ASSERT_TRUE(m.showInterstitial());
        first += networks.current()->network == 1;
        networks.advance(1);
        networks.closeCurrent();
        networks.advance(0.1);  // the closed ad's successor starts loading
    }
    EXPECT_NEAR(first, 150, 25);
}
