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

}  // namespace
