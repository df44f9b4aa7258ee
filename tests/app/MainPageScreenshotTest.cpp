// Offscreen pictures of the real game: the loading screen, the menu over the
// lit, fogged, curved track and a run at speed with its HUD.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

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
}  // namespace
