// Long Russian words on the real screens, drawn offscreen: the hoverbike
// prompt of the tutorial stays inside its panel, and the welcome bonus names
// its reward in a green that reads on the dark box. The pictures stay in the
// build folder (fit_prompt_RU.png, fit_bonus_RU.png) for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/render/Picture.h"
#include "platform/text/ReadableColor.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {

std::optional<engine::Picture> Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return engine::Picture::decode(bytes);
}

// The prompt's letters: white, and the lime of the power-up's name.
bool Letter(engine::Color c) {
    bool white = std::min({c.r, c.g, c.b}) > 0.95f;
    bool lime = c.g > 0.9f && c.r < 0.35f && c.b < 0.35f;
    return white || lime;
}

// Pixels of rows [y0, y1) and columns [x0, x1) (from the top left) that `test` accepts.
template <class Test>
int Count(const engine::Picture& p, int y0, int y1, int x0, int x1, Test test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += test(p.pixel(x, y)) ? 1 : 0;
    return n;
}

TEST(TextFitScreenshots, RussianHoverbikePromptAndWelcomeBonus) {
    testing_support::TempDir dir;
    const auto prompt = std::filesystem::path(QUINDLE_BUILD_DIR) / "fit_prompt_RU.png";
    const auto bonus = std::filesystem::path(QUINDLE_BUILD_DIR) / "fit_bonus_RU.png";
    // The first run is the tutorial: its last swipe leads to the hoverboard step, whose double tap to the hoverbike's.
    const std::string script = "set indexLanguage 1\nwait 6\nset totalHeadStart 2\ntap 240 400\nwait-until play 5\n"
                               "wait 1\nset stepGuide 3\nswipe down\nwait 1.5\ndouble-tap\nwait 0.5\nscreenshot " +
                               prompt.string() +
                               "\nset gameGuide NO\nwait-until over 90\nwait-dialog mesSaveMeBox 4\ntap 240 60\n"
                               "wait-dialog bonusFirstBox 6\nwait 1\nscreenshot " + bonus.string() + "\nquit\n";
    auto r = testing_support::runProcess(QUINDLE_EXECUTABLE,
                                         {"--offscreen", "--seed", "7", "--data-dir", dir.path().string(), "--script", "-"},
                                         script);
    if (r.exitCode == 1 && r.err.find("no window or OpenGL") != std::string::npos) GTEST_SKIP() << "no OpenGL here";
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto p = Load(prompt), b = Load(bonus);
    ASSERT_TRUE(p && b);

    // The prompt's panel takes columns 30 to 450 of the rows 175 to 325: its
    // letters are all inside, none at the screen's edges.
    EXPECT_GT(Count(*p, 175, 325, 30, 450, Letter), 400) << "the prompt is shown";
    EXPECT_EQ(Count(*p, 150, 340, 0, 30, Letter) + Count(*p, 150, 340, 450, 480, Letter), 0)
        << "letters outside the prompt's panel";

    // The welcome bonus: the box's own colour beside the text, and the reward's green in the text rows.
    const engine::Color box = b->pixel(50, 450);
    float greenest = 1;
    for (int y = 380; y < 490; ++y)
        for (int x = 60; x < 420; ++x) {
            engine::Color c = b->pixel(x, y);
            if (c.g > c.r + 0.15f && c.g > c.b + 0.1f) greenest = std::max(greenest, engine::contrastRatio(c, box));
        }
    EXPECT_GE(greenest, 4.0f) << "the reward's name reads on the box";
}

}  // namespace
