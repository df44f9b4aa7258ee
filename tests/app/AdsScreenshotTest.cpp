// Pictures of the ads and offers in the real game, in English and in Arabic:
// the promotion carousel on the menu, the end-of-run interstitial, the
// free-keys dialog and a rewarded video with its countdown and skip button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/PictureFile.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
bool Gold(engine::Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f; }
// The first network's ad card.
bool Teal(engine::Color c) { return c.r < 0.2f && c.g > 0.45f && c.g < 0.65f && c.b > 0.5f && c.b < 0.7f; }
bool Green(engine::Color c) { return c.r < 0.35f && c.g > 0.6f && c.b < 0.45f; }
bool Grey(engine::Color c) { return c.r > 0.4f && c.r < 0.55f && c.g > 0.45f && c.g < 0.6f && c.b > 0.5f && c.b < 0.65f; }
bool White(engine::Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }

std::string Game(int i) {
    return R"({\"icon\": \"http://127.0.0.1:9/)" + std::to_string(i) + R"(.png\", \"url\": \"https://games.example/)" +
           std::to_string(i) + R"(\"})";
}

class AdsPictures : public ::testing::TestWithParam<int> {
protected:
    testing_support::TempDir dir;
};
}  // namespace

TEST_P(AdsPictures, CarouselInterstitialFreeKeysAndRewardedVideo) {
    std::ofstream(dir / "remote-settings.json")
        << R"({"moreAppsListCount": 3, "moreAppsListItem1": ")" + Game(1) + R"(", "moreAppsListItem2": ")" + Game(2) +
               R"(", "moreAppsListItem3": ")" + Game(3) + R"("})";
    const std::string lang = std::to_string(GetParam());
    auto carousel = dir / ("carousel-" + lang + ".png"), interstitial = dir / ("interstitial-" + lang + ".png"),
         keys = dir / ("free-keys-" + lang + ".png"), video = dir / ("rewarded-" + lang + ".png");
    const std::string script = "ads on\nset indexLanguage " + lang + "\nwait-page containMainGame 10\nwait 1\n" +
                               "screenshot " + carousel.string() + "\ncall CheckShowAds\nwait 0.5\nscreenshot " +
                               interstitial.string() + "\nwait 3\nclick ButtonAdClose\nwait 0.5\n" +
                               // Years after the first launch's stamp: the wait is long over.
                               "clock 2030-01-04 10:00:00\nclick KeysMenu\nwait 1\nscreenshot " + keys.string() +
                               "\nclick ButtonViewAds\nwait 3\n" +
                               "screenshot " + video.string() + "\nquit\n";
    auto r = testing_support::runProcess(QUINDLE_EXECUTABLE,
                                         {"--offscreen", "--seed", "7", "--data-dir", dir.path().string(), "--script", "-"},
                                         script);
    if (r.exitCode == 1 && r.err.find("no window or OpenGL") != std::string::npos) GTEST_SKIP() << "no OpenGL here";
    ASSERT_EQ(r.exitCode, 0) << r.err;
    testing_support::keepScreenshots({carousel, interstitial, keys, video});
    auto c = testing_support::loadPicture(carousel), i = testing_support::loadPicture(interstitial),
         k = testing_support::loadPicture(keys), v = testing_support::loadPicture(video);
    ASSERT_TRUE(c && i && k && v);
    // Three placeholder icons (a gold play sign each) in the strip under the title.
    EXPECT_GT(testing_support::countIn(*c, 235, 350, Gold), 600) << "the carousel's icons";
    // The ad's card fills the screen; its title in gold at the top.
    EXPECT_GT(testing_support::countIn(*i, 100, 700, Teal), 120000) << "the interstitial's card";
    EXPECT_GT(testing_support::countIn(*i, 100, 160, Gold), 300) << "the interstitial's title";
    // The free-keys dialog: its title in gold, the waiting bar full and green.
    EXPECT_GT(testing_support::countIn(*k, 150, 260, Gold), 300) << "the free-keys title and key";
    EXPECT_GT(testing_support::countIn(*k, 440, 480, Green), 4000) << "the waiting bar, full";
    // The rewarded video: its countdown in large white figures and the grey skip button.
    EXPECT_GT(testing_support::countIn(*v, 290, 390, White), 400) << "the countdown";
    EXPECT_GT(testing_support::countIn(*v, 570, 630, Grey), 6000) << "the skip button";
    EXPECT_GT(testing_support::countIn(*v, 100, 700, Teal), 100000) << "the video's card";
}

INSTANTIATE_TEST_SUITE_P(Languages, AdsPictures, ::testing::Values(0, 6));  // English, Arabic
