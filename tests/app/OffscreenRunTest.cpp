// --offscreen: the scripted run of --headless, with every frame drawn into a
// hidden window so that `screenshot FILE` writes the real picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/render/Picture.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
using testing_support::runProcess;

std::vector<uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class OffscreenRunTest : public ::testing::Test {
protected:
    testing_support::ProcessResult Run(const std::string& mode, const std::string& script) {
        return runProcess(QUINDLE_EXECUTABLE, {mode, "--seed", "7", "--data-dir", dir.path().string(), "--script", "-"}, script);
    }
    testing_support::TempDir dir;
};

TEST_F(OffscreenRunTest, ScreenshotWritesThePictureAtTheWindowSize) {
    auto shot = dir / "menu.png";
    auto r = Run("--offscreen", "wait 0.5\nscreenshot " + shot.string() + "\ndump\nquit\n");
    if (r.exitCode == 1 && r.err.find("no window or OpenGL") != std::string::npos) GTEST_SKIP() << "no OpenGL context here";
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::optional<engine::Picture> picture = engine::Picture::decode(readBytes(shot));
    ASSERT_TRUE(picture) << "a PNG at " << shot;
    EXPECT_EQ(picture->width, 480);
    EXPECT_EQ(picture->height, 800);
    EXPECT_NE(r.out.find("\"t\":0.5"), std::string::npos) << "the fixed clock of a headless run: " << r.out;
}

// The language list as a player opens it over the menu, in two scripts; the
// pictures stay in the build folder (language_list_SA.png, language_list_JP.png) for a
// person to look at.
TEST_F(OffscreenRunTest, LanguageListDrawsItsTitleAndEntriesInTheirOwnScripts) {
    for (auto [index, code] : {std::pair{6, "SA"}, std::pair{7, "JP"}}) {
        auto shot = std::filesystem::path(QUINDLE_BUILD_DIR) / ("language_list_" + std::string(code) + ".png");
        auto r = Run("--offscreen", "wait 6\nset indexLanguage " + std::to_string(index) +
                                        "\nopen listLanguageBox\nwait 0.5\nscreenshot " + shot.string() +
                                        "\nkey escape\nwait 0.5\ndump\n");
        if (r.exitCode == 1 && r.err.find("no window or OpenGL") != std::string::npos) GTEST_SKIP() << "no OpenGL context here";
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find("\"dialogs\":[]"), std::string::npos) << "Escape closed it: " << r.out;
        std::optional<engine::Picture> picture = engine::Picture::decode(readBytes(shot));
        ASSERT_TRUE(picture) << shot;
        // Rows from the top of the picture: the gold title, then the visible entries' white names.
        auto count = [&](int y0, int y1, int x0, int x1, auto&& is) {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) n += is(picture->pixel(x, y)) ? 1 : 0;
            return n;
        };
        auto gold = [](engine::Color c) { return c.r > 0.85f && c.g > 0.65f && c.b < 0.45f; };
        auto white = [](engine::Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
        EXPECT_GT(count(95, 145, 90, 390, gold), 150) << code << ": the title";
        for (int row = 0; row < 6; ++row) {
            int top = 208 + row * 72;
            EXPECT_GT(count(top + 8, top + 56, 120, 360, white), 60) << code << ": the name of entry " << row;
        }
    }
}

}  // namespace
