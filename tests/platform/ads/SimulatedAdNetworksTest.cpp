// The stand-in ad networks: loads that fill, miss or fail as set, shows that
// open, earn, skip, fail and close, each outcome heard once and only from the
// frame loop, one full-screen ad at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/SimulatedAdNetworks.h"

using engine::AdEvent;
using engine::AdFormat;

namespace {
// Records what the networks ask the screen to do and draws nothing. Full-screen ads and banners go
// to separate lists, since a banner has no open and close calls but is switched on and off.
class Screen : public engine::AdScreen {
public:
    void openAd(const engine::AdShow& show) override { opened.push_back(show.network); }
    void closeAd() override { ++closed; }
    void showBanner(int network, bool shown) override { banners.push_back({network, shown}); }
    std::vector<int> opened;
    int closed = 0;
    std::vector<std::pair<int, bool>> banners;
};

class AdNetworks : public ::testing::Test {
protected:
    engine::SimulatedAdNetworks networks{{engine::AdNetworkSettings{}, engine::AdNetworkSettings{}}, 7};
    Screen screen;
    std::vector<std::string> heard;

    void SetUp() override { networks.setScreen(&screen); }
    // Each event becomes one line, its name alone or "name: message" when there is a message, so
    // tests can compare whole histories.
    engine::AdId Load(int network, AdFormat format, std::string unit = "unit") {
        return networks.load(network, format, std::move(unit), [this](AdEvent e, const std::string& message) {
            heard.push_back(message.empty() ? engine::adEventName(e) : std::string(engine::adEventName(e)) + ": " + message);
        });
    }
    // Gives an ad that is ready to show, after the one second that the default load delay fits
    // into. It clears everything heard so far, so load all the ads a test needs before showing one
    // whose events are to be checked.
    engine::AdId Loaded(int network, AdFormat format) {
        engine::AdId id = Load(network, format);
        networks.advance(1);
        EXPECT_TRUE(networks.isLoaded(id));
        heard.clear();
        return id;
    }
    // Reads the settings, changes them and writes them back, so fields that change does not touch
    // keep their values, including those from earlier calls in the same test.
    void Set(int network, auto change) {
        engine::AdNetworkSettings s = networks.settings(network);
        change(s);
        networks.setSettings(network, s);
    }
};
}  // namespace

TEST_F(AdNetworks, ALoadResolvesAfterItsDelayAsTheSettingsSay) {
    struct Case {
        const char* what;
        double fillRate;
        engine::AdFailure failure;
        std::string unit;
        int network;
        const char* expected;
    };
    const Case cases[] = {
        {"filled", 1, engine::AdFailure::None, "unit", 1, "loaded"},
        {"no fill", 0, engine::AdFailure::None, "unit", 1, "failed to load: no fill"},
        {"set to fail", 1, engine::AdFailure::Load, "unit", 1, "failed to load: the network is set to fail every load"},
        {"empty unit", 1, engine::AdFailure::None, "", 1, "failed to load: the ad unit id is empty"},
        {"no such network", 1, engine::AdFailure::None, "unit", 3, "failed to load: there is no ad network 3"},
    };
    for (const Case& c : cases) {
        // The delay is set on network 1 only. The case for network 3 therefore makes no claim
        // about when its failure is heard, only that it is not inside the call and is there by 0.6
        // s.
        Set(1, [&](auto& s) { s.fillRate = c.fillRate; s.failure = c.failure; s.loadDelaySeconds = 0.5; });
        heard.clear();
        engine::AdId id = Load(c.network, AdFormat::Interstitial, c.unit);
        EXPECT_TRUE(heard.empty()) << c.what << ": nothing is heard inside the call";
        // The steps straddle the 0.5 s delay: 0.4 lies before it, and the 0.2 that follows brings
        // the total to 0.6.
        networks.advance(0.4);
        if (c.network == 1) {
            EXPECT_TRUE(heard.empty()) << c.what << ": before the delay";
        }
        networks.advance(0.2);
        EXPECT_EQ(heard, std::vector<std::string>{c.expected}) << c.what;
        EXPECT_EQ(networks.isLoaded(id), std::string(c.expected) == "loaded") << c.what;
    }
}

TEST_F(AdNetworks, APartialFillRateFillsAboutThatShare) {
    Set(2, [](auto& s) { s.fillRate = 0.25; s.loadDelaySeconds = 0; });
    int filled = 0;
    for (int i = 0; i < 400; ++i) {
        engine::AdId id = Load(2, AdFormat::Rewarded);
        // Even with no delay, an outcome arrives only when time is advanced, so a small step is
        // needed before asking.
        networks.advance(0.01);
        filled += networks.isLoaded(id);
        networks.destroy(id);
    }
    // A quarter of 400 is 100. The spread of such a draw is about 9, so a margin of 30 leaves room
    // for chance but would still catch a wrong rate.
    EXPECT_NEAR(filled, 100, 30);
    EXPECT_EQ(networks.record(2).loads, 400);
    EXPECT_EQ(networks.record(2).fills, filled);
}

TEST_F(AdNetworks, AnInterstitialClosesOnlyOnceItsCloseButtonShows) {
    Set(1, [](auto& s) { s.closeDelaySeconds = 2; });
    engine::AdId id = Loaded(1, AdFormat::Interstitial);
    ASSERT_TRUE(networks.show(id));
    // The screen opens inside show, while the opened event waits for the next advance.
    EXPECT_EQ(screen.opened, std::vector<int>{1});
    networks.advance(0.1);
    EXPECT_EQ(heard, std::vector<std::string>{"opened"});
    // A tenth of a second has gone by, yet the countdown reads 2 and not 1.9.
    EXPECT_EQ(networks.current()->secondsLeft(), 2);
    // A close that comes too early is ignored and not remembered: the ad is still up after the two
    // seconds below and needs a second call.
    networks.closeCurrent();
    EXPECT_NE(networks.current(), nullptr) << "not before the delay";
    networks.skipCurrent();
    EXPECT_NE(networks.current(), nullptr) << "an interstitial has no skip";
    networks.advance(2);
    EXPECT_TRUE(networks.current()->canClose());
    networks.closeCurrent();
    networks.advance(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_EQ(screen.closed, 1);
    EXPECT_FALSE(networks.show(id)) << "an ad serves once";
    // The refused second show is not counted.
    EXPECT_EQ(networks.record(1).interstitials, 1);
}

TEST_F(AdNetworks, ARewardedVideoEarnsOnlyWhenWatchedToItsEnd) {
    Set(2, [](auto& s) { s.videoSeconds = 5; });
    engine::AdId skipped = Loaded(2, AdFormat::Rewarded);
    networks.show(skipped);
    // Just short of the 5 s video, where skipping is allowed but closing is not.
    networks.advance(4.9);
    EXPECT_TRUE(networks.current()->canSkip());
    EXPECT_FALSE(networks.current()->canClose());
    networks.skipCurrent();
    networks.advance(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "skipped", "closed"}));

    heard.clear();
    engine::AdId watched = Loaded(2, AdFormat::Rewarded);
    networks.show(watched);
    // At the full length the two swap: the ad is marked as earned at once and can no longer be
    // skipped, but the earned event is held back until it is closed.
    networks.advance(5);
    ASSERT_TRUE(networks.current()->earned);
    EXPECT_FALSE(networks.current()->canSkip());
    EXPECT_EQ(heard, std::vector<std::string>{"opened"}) << "the reward is reported when the player comes back";
    networks.closeCurrent();
    networks.advance(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "earned", "closed"}));
    // The skipped show counts as well as the watched one.
    EXPECT_EQ(networks.record(2).rewarded, 2);
    EXPECT_EQ(networks.record(2).lastEvent, "rewarded closed");
}

TEST_F(AdNetworks, AShowFailsWhenSetToOrWhileAnotherAdIsUp) {
    engine::AdId first = Loaded(1, AdFormat::Interstitial);
    // Loaded before the first ad is shown, because Loaded would otherwise wipe the opened event
    // checked below.
    engine::AdId second = Loaded(2, AdFormat::Rewarded);
    networks.show(first);
    networks.show(second);
    networks.advance(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "failed to show: another ad is showing"}));
    EXPECT_EQ(networks.current()->network, 1);

    heard.clear();
    // This setting spoils shows only; the third ad below still has to load for its show to fail.
    Set(2, [](auto& s) { s.failure = engine::AdFailure::Show; });
    networks.destroy(first);
    EXPECT_EQ(networks.current(), nullptr) << "destroying the ad up takes it down";
    engine::AdId third = Loaded(2, AdFormat::Rewarded);
    networks.show(third);
    networks.advance(0.1);
    EXPECT_EQ(heard, std::vector<std::string>{"failed to show: the network is set to fail every show"});
    EXPECT_EQ(networks.current(), nullptr);
}

TEST_F(AdNetworks, ADestroyedAdIsHeardNoMoreAndABannerStaysUpUntilThen) {
    engine::AdId banner = Loaded(1, AdFormat::Banner);
    networks.show(banner);
    // The banner is on the screen as soon as show returns, though its opened event is still
    // queued. Destroying it before the next advance drops that event.
    EXPECT_EQ(screen.banners, (std::vector<std::pair<int, bool>>{{1, true}}));
    engine::AdId loading = Load(2, AdFormat::Interstitial);
    networks.destroy(loading);
    networks.destroy(banner);
    networks.advance(1);
    EXPECT_EQ(heard, std::vector<std::string>{}) << "the banner's opening was still on its way";
    EXPECT_EQ(screen.banners.back(), std::make_pair(1, false));
    // A destroyed ad counts as failed, so code that polls for an outcome does not wait forever on
    // a load that was called off.
    EXPECT_TRUE(networks.failedToLoad(loading));
}
