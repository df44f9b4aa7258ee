// The share box in the real game: the menu's share button opens it, closing
// it shares nothing, sharing hands the feed dialog to the system browser (a
// stand-in xdg-open here) and unlocks the promised character, after which the
// button shares at once; the character stays unlocked at the next launch.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "GameOutput.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
using nlohmann::json;

class ShareRun : public ::testing::Test {
protected:
    void SetUp() override {
        // A browser opener that writes down what it was asked to open.
        const std::filesystem::path opener = bin.path() / "xdg-open";
        // Appends one line per call, so the file keeps the number and the order of the addresses;
        // the stream is a temporary, closed before the chmod.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
        ::chmod(opener.c_str(), 0755);
        const char* path = std::getenv("PATH");
        ::setenv("PATH", (bin.path().string() + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
    }
    testing_support::ProcessResult Game(const std::string& script) {
        // Each call starts a new process on the same data folder, which is how the second launch
        // finds what the first one saved.
        const std::filesystem::path settings = dir.path() / "settings.json";
        std::ofstream(settings) << R"({"shareAppId": "4711", "promotionServer": "http://promo.example/"})";
        return testing_support::runProcess(QUINDLE_EXECUTABLE,
                                           {"--headless", "--seed", "3", "--data-dir", dir.path().string(), "--script", "-"},
                                           script);
    }
    std::vector<std::string> Opened() const {
        // With no file yet the stream fails to open and the list stays empty, so a browser that
        // was never called shows as size 0.
        std::ifstream in(opened);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    testing_support::TempDir dir, bin;
    // Must stay declared after bin: members are initialised in order of declaration, and this path
    // is built from bin's.
    std::filesystem::path opened = bin.path() / "opened.txt";
};

bool Has(const json& list, const std::string& item) { return std::find(list.begin(), list.end(), item) != list.end(); }
}  // namespace

TEST_F(ShareRun, SharingOpensTheFeedDialogAndUnlocksThePromisedCharacterOnce) {
    // The four dumps are taken with the box open, after closing it, after sharing, and after one
    // more press of the menu's button.
    auto r = Game("wait-page containMainGame 10\nclick ButtonShareFacebook\nwait 0.5\ndump\nclick ButtonClose\nwait 1\n"
                  "dump\nclick ButtonShareFacebook\nwait 0.5\nclick ButtonShare\nwait 1\nwait 0.5\ndump\n"
                  "click ButtonShareFacebook\nwait 1\ndump\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto d = game_output::Dumps(r.out);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0]["dialogs"], json::array({"shareFBBox"}));
    EXPECT_EQ(d[1]["dialogs"], json::array());
    EXPECT_FALSE(Has(d[1]["listHeroUnlock"], d[1]["codeHeroReward"])) << "closing shares nothing";
    EXPECT_TRUE(Has(d[2]["listHeroUnlock"], d[2]["codeHeroReward"]));
    EXPECT_EQ(d[3]["dialogs"], json::array()) << "once unlocked, the button shares at once";
    const std::vector<std::string> opened = Opened();
    // One address from ButtonShare and one from the last ButtonShareFacebook; the visit ended by
    // ButtonClose adds none.
    ASSERT_EQ(opened.size(), 2u) << r.err;
    // rfind limited to position 0 is a test of the beginning only. The settings come back here:
    // 4711 as it is, the server's address percent-encoded, with %3A for a colon and %2F for a
    // slash.
    EXPECT_EQ(opened[0].rfind("https://www.facebook.com/dialog/feed?app_id=4711&link=http%3A%2F%2Fpromo.example%2F"
                              "Others%2FChangeLink.php%3Findex%3D0&picture=http%3A%2F%2Fpromo.example%2FOthers%2F",
                              0),
              0u)
        << opened[0];
    EXPECT_NE(opened[0].find("&name=I%20scored%20"), std::string::npos) << opened[0];

    auto next = Game("wait-page containMainGame 10\ndump\nquit\n");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    auto n = game_output::Dumps(next.out);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_TRUE(Has(n[0]["listHeroUnlock"], n[0]["codeHeroReward"])) << "kept in the saved game";
}
