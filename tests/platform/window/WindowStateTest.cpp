// The window's size, place and fullscreen flag kept across starts: a saved
// state comes back as it was, and a damaged or odd file falls back part by part.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/window/WindowState.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The text of a saved file and the state that reading it must give.
struct StateCase {
    const char* text;
    WindowState expected;
};
class WindowStateFile : public ::testing::TestWithParam<StateCase> {};

// Leaving out x and y stands for a window without a remembered place.
WindowState At(int w, int h, std::optional<int> x, std::optional<int> y, bool fullscreen) {
    WindowState s;
    s.width = w, s.height = h, s.x = x, s.y = y, s.fullscreen = fullscreen;
    return s;
}

TEST_P(WindowStateFile, ReadsWhatIsSoundAndDefaultsTheRest) {
    testing_support::TempDir dir;
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before it is read.
    std::ofstream(dir / "window.json") << GetParam().text;
    EXPECT_EQ(loadWindowState(dir / "window.json", {}), GetParam().expected) << GetParam().text;
}

const WindowState kDefault;
// Broken JSON, or JSON that is not an object, gives the defaults as a whole; otherwise a bad value
// costs only its own part. Width 50 and height 100000 are out of range, and 700.5 is not a whole
// number. The place counts as a pair: x without a usable y is dropped too. A negative x is kept,
// as a monitor may stand to the left of the main one.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowStateFile,
    ::testing::Values(
        StateCase{R"({"width": 420, "height": 700, "x": 30, "y": 40, "fullscreen": true})", At(420, 700, 30, 40, true)},
        StateCase{R"({"width": 420, "height": 700, "x": -1600, "y": 0})", At(420, 700, -1600, 0, false)},
        StateCase{"", kDefault}, StateCase{"garbage", kDefault}, StateCase{"[420, 700]", kDefault},
        StateCase{R"({"width": 420, "height": 70)", kDefault},
        StateCase{R"({"width": 50, "height": 100000})", kDefault},
        StateCase{R"({"width": "wide", "height": 700.5})", kDefault},
        StateCase{R"({"width": 420, "x": 30})", At(420, 800, std::nullopt, std::nullopt, false)},
        StateCase{R"({"x": 30, "y": 99999999999})", kDefault},
        StateCase{R"({"fullscreen": "yes", "height": 600})", At(480, 600, std::nullopt, std::nullopt, false)}));

TEST(WindowStateFiles, SavedStateComesBackAndAMissingFileGivesTheDefaults) {
    testing_support::TempDir dir;
    WindowState fallback = At(480, 800, std::nullopt, std::nullopt, false);
    EXPECT_EQ(loadWindowState(dir / "window.json", fallback), fallback);
    // The second state has no place, so saving it must also remove the place that the first one
    // wrote.
    for (const WindowState& s : {At(640, 900, -20, 15, true), At(300, 500, std::nullopt, std::nullopt, false)}) {
        ASSERT_TRUE(saveWindowState(dir / "window.json", s));
        EXPECT_EQ(loadWindowState(dir / "window.json", fallback), s);
    }
}

TEST(WindowStateFiles, AFolderOrAHugeFileInItsPlaceIsNotRead) {
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir / "window.json");
    EXPECT_EQ(loadWindowState(dir / "window.json", {}), kDefault);
    // Valid JSON padded with 100 KiB of spaces: if it were read, the width would be 420, so the
    // defaults show that its size alone rules it out.
    std::ofstream(dir / "big.json") << "{\"width\": 420" << std::string(100 * 1024, ' ') << "}";
    EXPECT_EQ(loadWindowState(dir / "big.json", {}), kDefault);
}

}  // namespace
