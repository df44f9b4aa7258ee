// Offscreen pictures of the real game: the loading screen, the menu over the
// lit, fogged, curved track and a run at speed with its HUD.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/render/Picture.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
std::optional<engine::Picture> Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return engine::Picture::decode(bytes);
}

// How many clearly different colours a picture shows (4 bits a channel).
size_t Colours(const engine::Picture& p) {
    std::set<int> seen;
    for (int y = 0; y < p.height; y += 4)
        for (int x = 0; x < p.width; x += 4) {
            engine::Color c = p.pixel(x, y);
            seen.insert(int(c.r * 15) << 8 | int(c.g * 15) << 4 | int(c.b * 15));
        }
    return seen.size();
}

bool Gold(engine::Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f; }

// Rows top to bottom: does the band [y0, y1) hold a pixel that `test` accepts?
template <class Test>
bool BandHas(const engine::Picture& p, int y0, int y1, Test test) {
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < p.width; x += 2)
            if (test(p.pixel(x, y))) return true;
    return false;
}

class MainPageScreenshots : public ::testing::Test {
protected:
    testing_support::TempDir dir;
};

TEST_F(MainPageScreenshots, LoadingMenuAndRunLookLikeTheGame) {
    auto loading = dir / "loading.png", menu = dir / "menu.png", run = dir / "run.png";
    std::string script = "wait 1.2\nscreenshot " + loading.string() + "\nwait 4\nscreenshot " + menu.string() +
                         "\nset gameGuide NO\ntap 240 400\nwait-until play 3\nwait 6\nscreenshot " + run.string() +
                         "\nquit\n";
    auto r = testing_support::runProcess(QUINDLE_EXECUTABLE,
                                         {"--offscreen", "--seed", "7", "--data-dir", dir.path().string(), "--script", "-"},
                                         script);
    if (r.exitCode == 1 && r.err.find("no window or OpenGL") != std::string::npos) GTEST_SKIP() << "no OpenGL here";
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto l = Load(loading), m = Load(menu), p = Load(run);
    ASSERT_TRUE(l && m && p);

    // Loading: the blue backdrop, the gold title, the bar under it.
    engine::Color top = l->pixel(240, 10);
    EXPECT_GT(top.b, 0.5f);
    EXPECT_GT(top.b, top.r + 0.3f);
    EXPECT_TRUE(BandHas(*l, 260, 340, Gold)) << "the title";

    // Menu: sky above the track, scenery in many colours, the blue page buttons at the bottom.
    EXPECT_TRUE(BandHas(*m, 150, 350, [](engine::Color c) { return c.b > 0.85f && c.b > c.r + 0.1f; }))
        << "sky or fog above the track";
    EXPECT_GT(Colours(*m), 60u) << "lit, shaded scenery";
    engine::Color button = m->pixel(85, 730);
    EXPECT_GT(button.b, 0.8f);
    EXPECT_LT(button.r, 0.35f);

    // Run: the gold multiplier and many colours; the menu buttons are gone.
    EXPECT_TRUE(BandHas(*p, 80, 115, Gold)) << "the x1 multiplier under the score";
    EXPECT_GT(Colours(*p), 60u);
    engine::Color ground = p->pixel(85, 730);
    EXPECT_FALSE(ground.b > 0.8f && ground.r < 0.35f) << "no menu button during the run";
}

// The pictures below stay in the build folder (tutorial_<code>.png,
// language_list_from_settings.png, hud_bars_buttons.png) for a person to look at.
class GamePictures : public MainPageScreenshots {
protected:
    std::optional<engine::Picture> Shoot(const std::string& name, const std::string& before) {
        auto file = std::filesystem::path(QUINDLE_BUILD_DIR) / (name + ".png");
        auto r = testing_support::runProcess(
            QUINDLE_EXECUTABLE, {"--offscreen", "--seed", "7", "--data-dir", dir.path().string(), "--script", "-"},
            "wait-page containMainGame 10\n" + before + "screenshot " + file.string() + "\ndump\nquit\n");
        if (r.exitCode == 1 && r.err.find("no window or OpenGL") != std::string::npos) {
            skipped = true;
            return std::nullopt;
        }
        EXPECT_EQ(r.exitCode, 0) << r.err;
        shown = nlohmann::json::parse(r.out, nullptr, false);
        return Load(file);
    }
    // Pixels that `test` accepts in the box [x0, x1) x [y0, y1), rows from the top.
    template <class Test>
    static int Count(const engine::Picture& p, int x0, int x1, int y0, int y1, Test test) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(p.pixel(x, y)) ? 1 : 0;
        return n;
    }
    static bool White(engine::Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
    bool skipped = false;
    nlohmann::json shown;  // the dump taken with the picture
};

TEST_F(GamePictures, TheTutorialsFirstPromptInFourLanguages) {
    for (auto [index, code] : {std::pair{0, "EN"}, std::pair{1, "RU"}, std::pair{6, "SA"}, std::pair{7, "JP"}}) {
        auto p = Shoot(std::string("tutorial_") + code,
                       "set indexLanguage " + std::to_string(index) + "\ntap 240 400\nwait-until play 4\nwait 0.3\n");
        if (skipped) GTEST_SKIP() << "no OpenGL here";
        ASSERT_TRUE(p) << code;
        EXPECT_GT(Count(*p, 70, 410, 185, 232, White), 150) << code << ": the prompt on the tutorial panel";
    }
}

TEST_F(GamePictures, TheLanguageListOpenedFromTheSettingsIsDrawnOverThem) {
    auto p = Shoot("language_list_from_settings", "click ButtonSetting\nwait 0.5\nclick ButtonLanguage\nwait 0.5\n");
    if (skipped) GTEST_SKIP() << "no OpenGL here";
    ASSERT_TRUE(p);
    auto orange = [](engine::Color c) { return c.r > 0.85f && c.g > 0.4f && c.g < 0.7f && c.b < 0.3f; };
    EXPECT_GT(Count(*p, 80, 380, 212, 268, orange), 4000) << "the current language's entry, on top";
}

TEST_F(GamePictures, TheRunsTimerBarsBesideTheItemButtons) {
    auto p = Shoot("hud_bars_buttons", "set gameGuide NO\nset totalScoreBooster 2\ntap 240 400\nwait-until play 4\n"
                                      "wait 0.5\npickup magnet\npickup sneaker\npickup xpoint\ndouble-tap\nwait 0.7\n");
    if (skipped) GTEST_SKIP() << "no OpenGL here";
    ASSERT_TRUE(p);
    auto barFill = [](engine::Color c) { return c.r < 0.45f && c.g > 0.85f && c.b < 0.55f; };
    EXPECT_GT(Count(*p, 0, 480, 0, 800, barFill), 500) << "the bars' green fills";
    ASSERT_EQ(shown["itemButtons"].size(), 2u);
    for (const nlohmann::json& button : shown["itemButtons"]) {
        // The rectangle is in the reference space, origin bottom left; the picture's rows run from the top.
        int x = button["rect"][0], y = button["rect"][1], w = button["rect"][2], h = button["rect"][3];
        EXPECT_EQ(Count(*p, x, x + w, 800 - y - h, 800 - y, barFill), 0) << button["item"] << ": no bar over it";
    }
}
}  // namespace
