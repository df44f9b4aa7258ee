// Pictures of the online pages in the real game against a real score server,
// in English, Arabic and Japanese: the results page with its lists, the share
// box, and the rooms dialog's multiplayer ranking.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/render/Picture.h"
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
bool RowWhite(engine::Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }
bool DarkText(engine::Color c) { return c.r < 0.3f && c.g < 0.35f && c.b < 0.5f; }

// How many pixels of the band of rows [top, bottom) (counted from the top) pass `test`.
template <class Test>
int CountIn(const engine::Picture& p, int top, int bottom, Test test) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < p.width; ++x) n += test(p.pixel(x, y)) ? 1 : 0;
    return n;
}

void PostPlayer(int port, const std::string& id, const std::string& name, int score, int wins) {
    httplib::Client c("127.0.0.1", port);
    auto r = c.Post("/PostScoreQuindle.php",
                    "table=useQuindle&idUser=" + id + "&name=" + name + "&avatar=Null&score=" + std::to_string(score) +
                        "&country=US&win=" + std::to_string(wins) + "&lose=0&fail=0",
                    "application/x-www-form-urlencoded");
    ASSERT_TRUE(r && r->body == "Done");
}

class OnlinePictures : public ::testing::TestWithParam<int> {
protected:
    testing_support::TempDir dir, serverDir;
};

TEST_P(OnlinePictures, ResultsShareBoxAndRoomsRankingShowTheirContent) {
    testing_support::ScoreServerProcess server(serverDir.path());
    ASSERT_TRUE(server.started()) << server.log();
    PostPlayer(server.port(), "a", "Ada", 900, 1);
    PostPlayer(server.port(), "b", "Bo", 600, 3);
    PostPlayer(server.port(), "c", "Cy", 200, 2);
    const std::string lang = std::to_string(GetParam());
    auto results = dir / ("results-" + lang + ".png"), share = dir / ("share-" + lang + ".png"),
         ranking = dir / ("ranking-" + lang + ".png");
    const std::string script =
        "set clickRate 1\nset indexLanguage " + lang +
        "\nwait-page containMainGame 10\nset gameGuide NO\nset bonusFirst 1\ntap 240 400\nwait-until play 5\nwait 1\n"
        "set scorePlayer 50\nset statusGame over\ncall HandleGameOver\nwait-page containAchievement 2\nwait 3\n"
        "screenshot " + results.string() + "\nclick ButtonHome\nwait-page containMainGame 2\nwait 1\nopen shareFBBox\n"
        "wait 0.6\nscreenshot " + share.string() + "\nclick ButtonClose\nwait 1\nopen networkBox\nwait 0.6\n"
        "click ButtonRanking\nwait 3\nscreenshot " + ranking.string() + "\nquit\n";
    auto r = testing_support::runProcess(QUINDLE_EXECUTABLE,
                                         {"--offscreen", "--seed", "7", "--data-dir", dir.path().string(),
                                          "--score-server", server.baseUrl(), "--script", "-"},
                                         script);
    if (r.exitCode == 1 && r.err.find("no window or OpenGL") != std::string::npos) GTEST_SKIP() << "no OpenGL here";
    ASSERT_EQ(r.exitCode, 0) << r.err;
    if (const char* keep = std::getenv("QUINDLE_KEEP_SCREENSHOTS"))
        for (const auto& f : {results, share, ranking})
            std::filesystem::copy_file(f, std::filesystem::path(keep) / f.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    std::optional<engine::Picture> p = Load(results), s = Load(share), k = Load(ranking);
    ASSERT_TRUE(p && s && k);
    // The country tab: four white rows with their dark names and scores, the player's place below.
    EXPECT_GT(CountIn(*p, 360, 600, RowWhite), 40000) << "the list's rows";
    EXPECT_GT(CountIn(*p, 360, 600, DarkText), 1500) << "names and scores on the rows";
    // The share box: its gold title and the note's lines.
    EXPECT_GT(CountIn(*s, 235, 300, Gold), 150) << "the share box's title";
    EXPECT_GT(CountIn(*s, 320, 470, RowWhite), 800) << "the note";
    // The rooms dialog's ranking: rows of the multiplayer list.
    EXPECT_GT(CountIn(*k, 150, 400, RowWhite), 40000) << "the ranking's rows";
    EXPECT_GT(CountIn(*k, 150, 400, DarkText), 1500) << "names and wins on the rows";
}

INSTANTIATE_TEST_SUITE_P(Languages, OnlinePictures, ::testing::Values(0, 6, 7));  // English, Arabic, Japanese

}  // namespace
