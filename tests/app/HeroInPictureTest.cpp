// Offscreen pictures of the real game at the moments the camera used to lose
// the hero: high on a trampoline jump and falling from it, at the top of a
// power-sneaker jump, climbing with a balloon, dropping onto the bonus road and
// running on it. Each shows the hero's shirt below the run's counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/render/Picture.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {

std::optional<engine::Picture> Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return engine::Picture::decode(bytes);
}

// The runner's blue shirt, lit, shaded or in the flight's fog; the skies are a paler blue.
bool Shirt(engine::Color c) { return c.r < 0.5f && c.g - c.r > 0.3f && c.b > 0.8f && c.b > c.g; }

// Pixels (every second one each way) that `test` accepts, below the counters'
// row and left of the item buttons' column.
template <class Test>
int Count(const engine::Picture& p, Test test) {
    constexpr int kBelowCounters = 130, kButtonColumn = 400;
    int n = 0;
    for (int y = kBelowCounters; y < p.height; y += 2)
        for (int x = 0; x < std::min(p.width, kButtonColumn); x += 2) n += test(p.pixel(x, y));
    return n;
}

TEST(HeroInPicture, EveryFastClimbFallAndTheBonusRoadShowTheWholeHero) {
    testing_support::TempDir dir;
    const char* shots[] = {"trampoline", "trampolineFall", "sneakers", "balloon", "roadDrop", "road"};
    auto shot = [&](const char* name) { return "screenshot " + (dir / (std::string(name) + ".png")).string() + "\n"; };
    std::string script = "wait 6\nset gameGuide NO\nautoplay on\nwait-until play 10\nwait 8\nautoplay off\n"
                         "pickup trampoline\nwait 0.55\n" + shot("trampoline") + "wait 3.05\n" + shot("trampolineFall") +
                         "autoplay on\nwait 1\nautoplay off\npickup sneaker\nswipe up\nwait 0.3\n" + shot("sneakers") +
                         "autoplay on\nwait 3\npickup balloon\nwait 0.5\n" + shot("balloon") +
                         "wait-until play 30\nwait 3\npickup roadBonus\nwait-until play 20\nwait 0.3\n" + shot("roadDrop") +
                         "wait 3\n" + shot("road") + "quit\n";
    auto r = testing_support::runProcess(QUINDLE_EXECUTABLE,
                                         {"--offscreen", "--seed", "7", "--data-dir", dir.path().string(), "--script", "-"},
                                         script);
    if (r.exitCode == 1 && r.err.find("no window or OpenGL") != std::string::npos) GTEST_SKIP() << "no OpenGL here";
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* name : shots) {
        std::optional<engine::Picture> p = Load(dir / (std::string(name) + ".png"));
        ASSERT_TRUE(p) << name;
        EXPECT_GT(Count(*p, Shirt), 200) << name << ": the hero's body";
    }
}

}  // namespace
