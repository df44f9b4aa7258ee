// Desktop habits through the real executable: switching to another window
// pauses a run and nothing resumes it but the player; a game controller (SDL's
// virtual one, plugged in by the script's `button`) plays a run; the window
// opens next time as it was left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "GameOutput.h"
#include "support/PictureFile.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
using nlohmann::json;
using testing_support::runProcess;

constexpr const char* kUntilPlay = "wait 6\nset gameGuide NO\ntap 240 400\nwait-until play 4\nwait 0.5\n";

// GoogleTest builds a fresh fixture for each test, so no test sees the settings or log another one
// left in its data folder.
class DesktopHabits : public ::testing::Test {
protected:
    // The script goes to the game's standard input, which `--script -` reads, and each `dump` in
    // it becomes one entry of the result. A bad exit code is only an EXPECT, so the dumps still
    // come back and callers check their count before indexing.
    std::vector<json> Run(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--headless", "--seed", "7", "--data-dir", dataDir.path().string(), "--script", "-"};
        args.insert(args.end(), extra.begin(), extra.end());
        auto r = runProcess(QUINDLE_EXECUTABLE, args, script);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return game_output::Dumps(r.out);
    }
    // Lives as long as the fixture, so a test can still read the game's log after the process has
    // ended.
    testing_support::TempDir dataDir;
};

TEST_F(DesktopHabits, LosingTheFocusPausesARunAndNothingResumesItButThePlayer) {
    // The first loss comes before the tap that starts the run, so d[0] shows the menu. The dumps
    // are then read by position: adding or removing one in the script shifts every index below.
    auto d = Run(std::string("wait 6\nfocus-lost\nwait 0.5\ndump\n") + "set gameGuide NO\ntap 240 400\nwait-until play 4\n"
                 "wait 0.5\nfocus-lost\nwait 0.5\ndump\nwait 5\ndump\nfocus-lost\nwait 0.5\ndump\n"
                 // Back during the resume countdown: the player is away again before it ends.
                 "click ButtonResume\nwait 1\ndump\nfocus-lost\nwait 0.5\ndump\nwait 5\ndump\n"
                 "click ButtonResume\nwait 3.5\ndump\n"
                 // A balloon flight is part of the run too.
                 "pickup balloon\nwait 1\ndump\nfocus-lost\nwait 0.5\ndump\n");
    ASSERT_EQ(d.size(), 10u);
    EXPECT_EQ(d[0]["dialogs"], json::array()) << "on the menu there is nothing to pause";
    EXPECT_EQ(d[1]["dialogs"], json::array({"mesPauseGame"}));
    EXPECT_EQ(d[1]["timeScale"], 0.0);
    EXPECT_EQ(d[2]["dialogs"], json::array({"mesPauseGame"})) << "five seconds later it still waits";
    // Score and track are compared across the five seconds as well, since an open dialog alone
    // would not prove that the run stands still.
    EXPECT_EQ(d[2]["scorePlayer"], d[1]["scorePlayer"]);
    EXPECT_EQ(d[2]["track"], d[1]["track"]);
    EXPECT_EQ(d[3]["dialogs"], json::array({"mesPauseGame"})) << "a second loss changes nothing";
    EXPECT_EQ(d[4]["dialogs"], json::array({"mesCountTime"}));
    EXPECT_EQ(d[5]["dialogs"], json::array({"mesPauseGame"})) << "the countdown gives way to the pause dialog";
    EXPECT_EQ(d[6]["dialogs"], json::array({"mesPauseGame"}));
    // Five more seconds have passed since d[5], longer than the 3.5 s that a full resume gets
    // below, so a countdown still ticking behind the dialog would have ended by now.
    EXPECT_EQ(d[6]["timeScale"], 0.0) << "the stopped countdown restarts nothing";
    EXPECT_EQ(d[6]["scorePlayer"], d[1]["scorePlayer"]);
    EXPECT_EQ(d[7]["timeScale"], 1.0) << "the player resumes";
    EXPECT_GT(d[7]["scorePlayer"].get<double>(), d[1]["scorePlayer"].get<double>());
    // During the flight the status is not "play", so a pause tied to that one status would miss
    // it. d[9] also shows that the pause leaves the flight's status as it was.
    EXPECT_EQ(d[8]["statusGame"], "flyScene");
    EXPECT_EQ(d[9]["dialogs"], json::array({"mesPauseGame"}));
    EXPECT_EQ(d[9]["statusGame"], "flyScene");
}

// The picture of the hero on its hoverboard stays in the build folder
// (gamepad_run.png) for a person to look at.
TEST_F(DesktopHabits, AGameControllerPlaysARun) {
    const auto shot = std::filesystem::path(QUINDLE_BUILD_DIR) / "gamepad_run.png";
    // Without this, a run that cannot draw would leave an earlier run's picture in place, and the
    // colour checks would judge that one.
    std::filesystem::remove(shot);
    auto d = Run("wait 6\nset gameGuide NO\nbutton start\nwait-until play 4\nwait 0.5\ndump\n"
                 "button a\nwait 0.3\ndump\nbutton dpdown\nwait 0.15\ndump\n"
                 "wait 0.5\npickup hoverboard\nbutton x\nwait 0.3\ndump\n"
                 "button dpleft\nwait 0.4\ndump\nbutton dpright\nwait 0.4\nbutton dpright\nwait 0.4\ndump\n"
                 "screenshot " + shot.string() + "\n"
                 "button start\nwait 0.5\ndump\nbutton start\nwait 0.5\ndump\nwait 3\n"
                 "button b\nwait 0.5\ndump\nbutton b\nwait 3.5\ndump\n");
    ASSERT_EQ(d.size(), 10u);
    EXPECT_EQ(d[0]["statusGame"], "play") << "Start starts the run from the menu";
    EXPECT_EQ(d[1]["hero"]["statusHero"], "jump") << "A";
    EXPECT_GT(d[1]["hero"]["y"].get<double>(), 3.0);
    // Only 0.15 s after the dump that found the hero above 3.0.
    EXPECT_LT(d[2]["hero"]["y"].get<double>(), 0.5) << "d-pad down in the air: the roll's fast drop";
    EXPECT_EQ(d[3]["useSkis"], true) << "X rides the hoverboard";
    EXPECT_EQ(d[4]["hero"]["lane"], -1) << "d-pad left";
    // The hero stood in lane -1, so the first press brings it to 0 and the second to 1.
    EXPECT_EQ(d[5]["hero"]["lane"], 1) << "d-pad right, twice";
    EXPECT_EQ(d[6]["dialogs"], json::array({"mesPauseGame"})) << "Start pauses";
    EXPECT_EQ(d[6]["timeScale"], 0.0);
    // Taken half a second after the press. The script then waits 3 s more for the countdown to
    // end, so that B meets a running game and has something to pause.
    EXPECT_EQ(d[7]["dialogs"], json::array({"mesCountTime"})) << "and Start resumes";
    EXPECT_EQ(d[8]["dialogs"], json::array({"mesPauseGame"})) << "B is the back key: it pauses";
    EXPECT_EQ(d[9]["dialogs"], json::array()) << "and resumes";
    EXPECT_EQ(d[9]["timeScale"], 1.0);
    EXPECT_EQ(d[9]["statusGame"], "play");
    EXPECT_NE(game_output::Log(dataDir.path()).find("gamepad: 'Virtual gamepad' plugged in"), std::string::npos)
        << "the buttons came through SDL's game controller path";

    std::optional<engine::Picture> picture = testing_support::loadPicture(shot);
    // The skip comes after the checks on the dumps, so the controller itself is still tested on a
    // machine that cannot draw.
    if (!picture) GTEST_SKIP() << "no OpenGL context here for the picture";
    // The upper bounds are exclusive: 0 to 240 and 240 to 480 share no column.
    auto count = [&](int x0, int x1, int y0, int y1, auto&& is) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += is(picture->pixel(x, y)) ? 1 : 0;
        return n;
    };
    // The hero's blue, on its way into the right lane, and the HUD's timer bar of the hoverboard it rides.
    auto blue = [](engine::Color c) { return c.b > 0.7f && c.r < 0.3f && c.g > 0.35f && c.g < 0.75f; };
    // Cannot overlap with blue, which needs more than 0.7 of the channel held below 0.4 here.
    auto green = [](engine::Color c) { return c.g > 0.6f && c.r < 0.4f && c.b < 0.4f; };
    EXPECT_GT(count(240, 480, 380, 640, blue), 1000) << shot;
    // The same rows in the left half must be nearly free of that blue, otherwise the count on the
    // right could come from the scenery and not from the hero.
    EXPECT_LT(count(0, 240, 380, 640, blue), 100) << shot;
    EXPECT_GT(count(340, 460, 555, 600, green), 30) << shot;
}

// The windowed game on SDL's offscreen driver: the real window loop, no display needed.
class WindowedGame : public ::testing::Test {
protected:
    // Set in the test's own process before the game starts, for the child to inherit; the final 1
    // replaces a value that is already there.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    // Returns the game's error output, or the marker "no window" when exit code 1 comes with that
    // message, so the test can skip. Any other nonzero exit is a failure. There is no script here:
    // the time limit ends the game.
    std::string Run() {
        auto r = runProcess(QUINDLE_EXECUTABLE, {"--max-time", "0.5", "--data-dir", dataDir.path().string()});
        if (r.exitCode == 1 && r.err.find("no window or OpenGL") != std::string::npos) return "no window";
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.err;
    }
    // With exceptions off, a missing or broken file parses to a discarded value, which equals no
    // real object.
    json Saved() {
        std::ifstream in(dataDir / "window.json");
        return json::parse(in, nullptr, false);
    }
    testing_support::TempDir dataDir;
};

TEST_F(WindowedGame, TheWindowOpensAsItWasLeft) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game reads it.
    std::ofstream(dataDir / "window.json") << R"({"width": 420, "height": 700, "x": 30, "y": 40, "fullscreen": true})";
    std::string err = Run();
    if (err == "no window") GTEST_SKIP() << "no OpenGL context here";
    EXPECT_NE(err.find("window: 420x700 at 30,40, fullscreen"), std::string::npos) << err;
    // The size and position survive a fullscreen session unchanged. Comparing parsed JSON leaves
    // key order and spacing out of it.
    EXPECT_EQ(Saved(), json::parse(R"({"width": 420, "height": 700, "x": 30, "y": 40, "fullscreen": true})"));

    // Damaged twice: the height is a string and the closing brace is missing.
    std::ofstream(dataDir / "window.json") << R"({"width": 420, "height": "tall", "x": 30)";
    err = Run();
    EXPECT_NE(err.find("window state"), std::string::npos) << "a damaged file is named in the log: " << err;
    // The width of 420 is readable in the damaged text, yet 480 is expected: the state is dropped
    // as a whole, not mended field by field.
    EXPECT_NE(err.find("window: 480x800"), std::string::npos) << err;
    json saved = Saved();
    EXPECT_EQ(saved["width"], 480) << "and replaced by a sound one: " << saved;
    EXPECT_EQ(saved["fullscreen"], false);
}

}  // namespace
