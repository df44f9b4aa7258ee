// The game's own art as a player sees it, in real offscreen pictures: the
// tutorial's arrow turned to each swipe, a balloon climb, a hoverbike ride that
// gathers the sky trail, the goods' icons on the menu, and the low effects world. The pictures
// stay in the build folder (art_*.png) for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/render/Picture.h"
#include "support/PictureFile.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {

std::filesystem::path Shot(const std::string& name) { return std::filesystem::path(QUINDLE_BUILD_DIR) / ("art_" + name + ".png"); }

float Difference(engine::Color a, engine::Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

class ArtScreenshots : public ::testing::Test {
protected:
    // Runs `script` after the menu has come up (and `beforeMenu` during the
    // loading screen); false when there is no OpenGL here.
    bool Run(const std::string& script, const std::string& beforeMenu = "") {
        result = testing_support::runProcess(
            QUINDLE_EXECUTABLE, {"--offscreen", "--seed", "7", "--data-dir", dir.path().string(), "--script", "-"},
            beforeMenu + "wait 6\n" + script + "quit\n");
        if (result.exitCode == 1 && result.err.find("no window or OpenGL") != std::string::npos) return false;
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return true;
    }
    engine::Picture Load(const std::string& name) {
        std::optional<engine::Picture> p = testing_support::loadPicture(Shot(name));
        EXPECT_TRUE(p) << Shot(name);
        return p ? *p : engine::Picture(480, 800);
    }
    testing_support::TempDir dir;
    testing_support::ProcessResult result;
};

// Which way the gold arrow under the tutorial's text points: 'l', 'r', 'u', 'd'.
char ArrowDirection(const engine::Picture& p) {
    auto gold = [&](int x, int y) {
        engine::Color c = p.pixel(x, y);
        return c.r > 0.85f && c.g > 0.6f && c.b < 0.35f;
    };
    int x0 = 170, x1 = 310, y0 = 205, y1 = 310;  // around the arrow, below the text
    int left = x1, right = x0, top = y1, bottom = y0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (gold(x, y)) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    if (right <= left || bottom <= top) return '?';
    // The head is the tallest cross-section; the shaft is narrower.
    auto across = [&](int at, bool column) {
        int n = 0;
        for (int i = column ? top : left; i <= (column ? bottom : right); ++i) n += column ? gold(at, i) : gold(i, at);
        return n;
    };
    bool lying = right - left > bottom - top;
    int a = lying ? left : top, b = lying ? right : bottom, mid = (a + b) / 2, firstHalf = 0, secondHalf = 0;
    for (int i = a; i <= b; ++i) (i < mid ? firstHalf : secondHalf) = std::max(i < mid ? firstHalf : secondHalf, across(i, lying));
    if (lying) return firstHalf > secondHalf ? 'l' : 'r';
    return firstHalf > secondHalf ? 'u' : 'd';  // rows run from the top
}

TEST_F(ArtScreenshots, TheTutorialArrowPointsToEachSwipe) {
    std::string script = "tap 240 400\nwait-until play 4\nwait 0.5\nscreenshot " + Shot("tutorial_left").string() + "\n";
    for (const char* move : {"left", "right", "up"})
        script += std::string("swipe ") + move + "\nwait 1.2\nscreenshot " + Shot(std::string("tutorial_after_") + move).string() + "\n";
    if (!Run(script)) GTEST_SKIP() << "no OpenGL here";
    EXPECT_EQ(ArrowDirection(Load("tutorial_left")), 'l') << "Swipe left";
    EXPECT_EQ(ArrowDirection(Load("tutorial_after_left")), 'r') << "Swipe right";
    EXPECT_EQ(ArrowDirection(Load("tutorial_after_right")), 'u') << "Swipe up";
    EXPECT_EQ(ArrowDirection(Load("tutorial_after_up")), 'd') << "Swipe down";
}

TEST_F(ArtScreenshots, AHoverbikeRideShowsTheBikeAndGathersTheSkyTrail) {
    std::string script = "set gameGuide NO\ntap 240 400\nwait-until play 4\nwait 2\npickup hoverbike\nwait 1.5\nscreenshot " +
                         Shot("hoverbike").string() + "\nwait 1.5\ndump\n";
    if (!Run(script)) GTEST_SKIP() << "no OpenGL here";
    engine::Picture p = Load("hoverbike");
    int red = 0;  // the bike's hull under the hero's feet
    for (int y = 420; y < 700; ++y)
        for (int x = 170; x < 310; ++x) {
            engine::Color c = p.pixel(x, y);
            red += c.r > 0.8f && c.g < 0.35f && c.b < 0.28f;
        }
    EXPECT_GT(red, 300);
    size_t at = result.out.find("\"coinPlayer\":");
    ASSERT_NE(at, std::string::npos) << result.out;
    EXPECT_GE(std::stoi(result.out.substr(at + 13)), 5) << "three seconds over the sky trail";
}

TEST_F(ArtScreenshots, TheHeroClimbsUnderTheBalloonUntilItLetsGoAtTheTop) {
    std::string script = "set gameGuide NO\ntap 240 400\nwait-until play 4\nwait 2\npickup balloon\n";
    // Seconds after the pickup: three during the two-second climb, one in the fall after it.
    for (const char* at : {"0.25", "1.0", "1.75", "2.5"})
        script += std::string(at[0] == '0' ? "wait 0.25" : "wait 0.75") + "\nscreenshot " +
                  Shot(std::string("balloon_") + at).string() + "\n";
    if (!Run(script)) GTEST_SKIP() << "no OpenGL here";
    // The red envelope over the hero, in the upper half of the picture.
    auto envelope = [&](const char* at) {
        engine::Picture p = Load(std::string("balloon_") + at);
        int n = 0;
        for (int y = 100; y < 450; y += 2)
            for (int x = 80; x < 400; x += 2) {
                engine::Color c = p.pixel(x, y);
                n += c.r - c.g > 0.35f && c.r - c.b > 0.35f;
            }
        return n;
    };
    for (const char* at : {"0.25", "1.0", "1.75"}) EXPECT_GT(envelope(at), 3000) << at << " s into the climb";
    EXPECT_LT(envelope("2.5"), 100) << "let go at the top, the hero falls alone";
}

TEST_F(ArtScreenshots, TheMenuShowsEachCounterWithItsOwnIcon) {
    if (!Run("screenshot " + Shot("menu").string() + "\n")) GTEST_SKIP() << "no OpenGL here";
    engine::Picture p = Load("menu");
    // What an icon's square (centre, in pixels from the top left) draws over its dark pill.
    auto mask = [&](int cx, int cy) {
        engine::Color pill = p.pixel(cx + 26, cy);  // between the icon and the number
        std::vector<bool> drawn;
        for (int y = cy - 18; y < cy + 18; ++y)
            for (int x = cx - 18; x < cx + 18; ++x) drawn.push_back(Difference(p.pixel(x, y), pill) > 0.3f);
        return drawn;
    };
    std::vector<bool> coin = mask(39, 40), hoverboard = mask(359, 96);
    long differ = 0, drawn = 0;
    for (size_t i = 0; i < coin.size(); ++i) {
        differ += coin[i] != hoverboard[i];
        drawn += coin[i] || hoverboard[i];
    }
    EXPECT_GT(drawn, 300) << "both icons are there";
    EXPECT_GT(differ, drawn / 3) << "the coin and hoverboard counters show different pictures";
}

TEST_F(ArtScreenshots, LowEffectsKeepBlocksBesideTheRoad) {
    // Set while loading, as a saved setting is: the track of the menu is laid with it.
    std::string script = "set gameGuide NO\ntap 240 400\nwait-until play 4\nwait 4\nscreenshot " + Shot("low_effects").string() + "\n";
    if (!Run(script, "set reducedEffect 2\n")) GTEST_SKIP() << "no OpenGL here";
    engine::Picture p = Load("low_effects");
    // Beside the road, above the horizon: something other than the fog down the middle.
    int scenery = 0, seen = 0;
    for (int y = 200; y < 285; y += 2) {
        engine::Color fog = p.pixel(240, y);
        for (int x = 0; x < 480; x += 2) {
            if (x >= 100 && x < 380) continue;
            ++seen;
            scenery += Difference(p.pixel(x, y), fog) > 0.25f;
        }
    }
    EXPECT_GT(scenery, seen * 4 / 5);
}

}  // namespace
