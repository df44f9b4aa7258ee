// The character page and runs with two characters in real offscreen pictures:
// three characters and three hoverboards previewed (in English, and the page
// in Arabic), each list entry with its small model, and two characters on
// their boards in a run. The pictures stay in the build folder (heroes_*.png)
// for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Picture.h"
#include "support/PictureFile.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {

// Plays scripts in the real executable with offscreen rendering, then judges the saved pictures by
// colour alone. Shot gives the script and Load the same path for a name, which is how a picture
// gets from the game process to the test. Drawn measures how much of an area differs from a plain
// colour, to show that something is there; Mean and Distance compare whole areas, to show that two
// things look different. Run comes first, since its answer decides whether pictures can be
// expected at all.
std::filesystem::path Shot(const std::string& name) {
    return std::filesystem::path(QUINDLE_BUILD_DIR) / ("heroes_" + name + ".png");
}

// x1 and y1 are exclusive, so the width is x1 - x0: kPreview spans 180 by 300 pixels.
struct Area {
    int x0, y0, x1, y1;  // pixels of the 480x800 picture, rows from the top
};
constexpr Area kPreview{150, 170, 330, 470}, kBoard{170, 380, 310, 480}, kRunHero{170, 380, 330, 640};

engine::Color Mean(const engine::Picture& p, Area a) {
    double r = 0, g = 0, b = 0;
    for (int y = a.y0; y < a.y1; ++y)
        for (int x = a.x0; x < a.x1; ++x) {
            engine::Color c = p.pixel(x, y);
            r += c.r, g += c.g, b += c.b;
        }
    const double n = static_cast<double>((a.x1 - a.x0) * (a.y1 - a.y0));
    return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1};
}

// Adds the three channel differences and ignores alpha: (0.5, 0.5, 0.5) and (0.6, 0.4, 0.5) are
// 0.2 apart.
float Distance(engine::Color a, engine::Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

// The share of `a` that is not the colour `plain`: a model or a board drawn over the backdrop.
float Drawn(const engine::Picture& p, Area a, engine::Color plain) {
    int n = 0;
    // A pixel counts once its channels differ by more than 0.25 in sum, so shading of 0.05 per
    // channel, 0.15 together, still passes as plain.
    for (int y = a.y0; y < a.y1; ++y)
        for (int x = a.x0; x < a.x1; ++x) n += Distance(p.pixel(x, y), plain) > 0.25f;
    return static_cast<float>(n) / static_cast<float>((a.x1 - a.x0) * (a.y1 - a.y0));
}

class HeroPageScreenshots : public ::testing::Test {
protected:
    // False when there is no OpenGL here.
    bool Run(const std::string& script) { return Run(script, dir.path()); }
    bool Run(const std::string& script, const std::filesystem::path& data) {
        auto r = testing_support::runProcess(
            QUINDLE_EXECUTABLE, {"--offscreen", "--seed", "7", "--data-dir", data.string(), "--script", "-"},
            script + "quit\n");
        // Both the exit code and the message must match; any other failure is recorded and returns
        // true, so it cannot pass as a skipped test.
        const bool noOpenGl = r.exitCode == 1 && r.err.find("no window or OpenGL") != std::string::npos;
        if (!noOpenGl) {
            EXPECT_EQ(r.exitCode, 0) << r.err;
        }
        return !noOpenGl;
    }
    static engine::Picture Load(const std::string& name) {
        std::optional<engine::Picture> p = testing_support::loadPicture(Shot(name));
        if (!p) ADD_FAILURE() << "no picture " << Shot(name);
        // The blank picture has the expected size, so later pixel reads stay in range after the
        // failure is recorded.
        return p.value_or(engine::Picture(480, 800));
    }
    testing_support::TempDir dir;
};

TEST_F(HeroPageScreenshots, ThreeCharactersAndThreeBoardsEachLookTheirOwn) {
    const std::vector<std::string> heroes{"001", "003", "004"}, boards{"002", "004", "003"};
    std::string script = "wait-page containMainGame 10\nset totalCoin 30000\nclick ButtonHero\nwait-page containHeroConstruct 2\nwait 1\n";
    for (const std::string& h : heroes) script += "click ItemHero" + h + "\nwait 0.5\nscreenshot " + Shot("hero" + h).string() + "\n";
    script += "click ButtonTabSkis\nwait 1\n";
    for (const std::string& b : boards) script += "click ItemSkis" + b + "\nwait 0.5\nscreenshot " + Shot("skis" + b).string() + "\n";
    if (!Run(script)) GTEST_SKIP() << "no OpenGL here";
    // A second launch over the same data folder; its answer is not needed, since the first launch
    // already showed that OpenGL works here.
    Run("set indexLanguage 6\nwait-page containMainGame 10\nclick ButtonHero\nwait-page containHeroConstruct 2\nwait 1\n"
        "click ItemHero003\nwait 0.5\nscreenshot " + Shot("hero_SA").string() + "\n");

    // Lies left of kPreview, which starts at x 150, so it gives the page's plain colour; the
    // Arabic picture is measured against the same sample.
    const engine::Color backdrop = Load("hero001").pixel(20, 300);
    std::vector<engine::Color> looks;
    for (const std::string& h : heroes) {
        const engine::Picture p = Load("hero" + h);
        EXPECT_GT(Drawn(p, kPreview, backdrop), 0.12f) << h << ": the preview shows a character";
        // Each of the four entries in view shows its small model over its panel.
        for (int entry = 0; entry < 4; ++entry) {
            // Entries stand 104 pixels apart, so entry 2 covers x 238 to 308; the sample 8 pixels
            // to the left of that gives its panel's colour.
            const Area a{30 + 104 * entry, 620, 100 + 104 * entry, 690};
            EXPECT_GT(Drawn(p, a, p.pixel(a.x0 - 8, a.y0)), 0.08f) << h << ": entry " << entry << " has no model";
        }
        looks.push_back(Mean(p, kPreview));
    }
    for (size_t i = 0; i < looks.size(); ++i)
        for (size_t j = i + 1; j < looks.size(); ++j)
            EXPECT_GT(Distance(looks[i], looks[j]), 0.08f) << heroes[i] << " and " << heroes[j] << " look alike";

    std::vector<engine::Color> decks;
    for (const std::string& b : boards) decks.push_back(Mean(Load("skis" + b), kBoard));
    for (size_t i = 0; i < decks.size(); ++i)
        for (size_t j = i + 1; j < decks.size(); ++j)
            EXPECT_GT(Distance(decks[i], decks[j]), 0.04f) << boards[i] << " and " << boards[j] << " look alike under the feet";

    const engine::Picture arabic = Load("hero_SA");
    EXPECT_GT(Drawn(arabic, kPreview, backdrop), 0.12f);
}

TEST_F(HeroPageScreenshots, TwoCharactersRideTheirOwnBoardsInARun) {
    struct Rider {
        const char* hero;
        const char* skis;
    };
    std::vector<engine::Color> looks;
    for (Rider r : {Rider{"004", "008"}, Rider{"006", "010"}}) {
        // A folder for each rider keeps the first one's saved choice out of the second one's
        // launches.
        testing_support::TempDir data;
        const std::string name = std::string("run") + r.hero;
        if (!Run(std::string("wait-page containMainGame 10\nset codeHeroUse ") + r.hero + "\ncall SaveBodyHero\nset codeSkisUse " +
                 r.skis + "\ncall SaveSkisHero\nset gameGuide NO\ncall SaveGameGuide\n",
                 data.path()))
            GTEST_SKIP() << "no OpenGL here";
        // This launch loads the character and board stored by the one before; the double tap
        // mounts the board.
        Run("wait-page containMainGame 10\nautoplay on\nwait-until play 10\nwait 4\npickup hoverboard\nwait 0.2\n"
            "double-tap\nwait 1.5\nscreenshot " + Shot(name).string() + "\n",
            data.path());
        const engine::Picture p = Load(name);
        // The plain colour is the road in the same picture, 120 pixels below the hero's area.
        EXPECT_GT(Drawn(p, kRunHero, p.pixel(240, 760)), 0.25f) << r.hero << " is on the road";
        looks.push_back(Mean(p, kRunHero));
    }
    EXPECT_GT(Distance(looks[0], looks[1]), 0.08f) << "the two riders look alike at run size";
}

}  // namespace
