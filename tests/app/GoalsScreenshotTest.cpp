// Pictures of the daily goals in the real game, against a real score server:
// both dialogs and the run's two panels, in English and in Japanese.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/render/Picture.h"
#include "support/PictureFile.h"
#include "support/ProcessRunner.h"
#include "support/ScoreServerProcess.h"
#include "support/TempDir.h"

namespace {

std::optional<engine::Picture> Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return engine::Picture::decode(bytes);
}

bool Gold(engine::Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f; }
bool Light(engine::Color c) { return c.r > 0.8f && c.g > 0.85f && c.b > 0.9f; }

using testing_support::countIn;

class GoalsPictures : public ::testing::TestWithParam<int> {
protected:
    testing_support::TempDir dir, serverDir;
};

TEST_P(GoalsPictures, DialogsAndRunPanelsShowTheDaysGoals) {
    testing_support::ScoreServerProcess server(serverDir.path());
    ASSERT_TRUE(server.started()) << server.log();
    const std::string lang = std::to_string(GetParam());
    auto missions = dir / ("missions-" + lang + ".png"), challenge = dir / ("challenge-" + lang + ".png"),
         run = dir / ("run-" + lang + ".png");
    std::string script = "set clickRate 1\nset indexLanguage " + lang +
                         "\nwait-page containMainGame 10\nwait-goals 60\nopen missionsBox\nwait 0.5\nscreenshot " +
                         missions.string() + "\nclick ButtonClose\nwait 1\nopen challengeBox\nwait 0.5\nscreenshot " +
                         challenge.string() + "\nclick ButtonClose\nwait 1\nset gameGuide NO\ntap 240 400\n" +
                         "wait-until play 5\npickup missions\npickup challenge\nwait 0.2\nscreenshot " + run.string() +
                         "\nquit\n";
    auto r = testing_support::runProcess(QUINDLE_EXECUTABLE,
                                         {"--offscreen", "--seed", "7", "--data-dir", dir.path().string(),
                                          "--score-server", server.baseUrl(), "--script", "-"},
                                         script);
    if (r.exitCode == 1 && r.err.find("no window or OpenGL") != std::string::npos) GTEST_SKIP() << "no OpenGL here";
    ASSERT_EQ(r.exitCode, 0) << r.err;
    testing_support::keepScreenshots({missions, challenge, run});
    std::optional<engine::Picture> m = Load(missions), c = Load(challenge), p = Load(run);
    ASSERT_TRUE(m && c && p);
    // The title, and the counts under the two pictures, in gold.
    EXPECT_GT(countIn(*m, 120, 175, Gold), 200) << "missions title";
    EXPECT_GT(countIn(*m, 350, 395, Gold), 100) << "the asked count and the reward";
    // The word in large gold letters.
    EXPECT_GT(countIn(*c, 280, 350, Gold), 800) << "the challenge's word";
    // The run: the mission's "1/N" under the pause button, the word's tiles below the rival's panel.
    EXPECT_GT(countIn(*p, 180, 220, Gold), 60) << "the mission's progress";
    EXPECT_GT(countIn(*p, 240, 285, Light), 300) << "the word's tiles still to collect";
}

INSTANTIATE_TEST_SUITE_P(Languages, GoalsPictures, ::testing::Values(0, 7));  // English, Japanese

}  // namespace
