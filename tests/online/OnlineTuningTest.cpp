// The online side's designer numbers and how a list row shows a player's name.
#include <gtest/gtest.h>

#include <fstream>

#include "online/OnlineTuning.h"
#include "online/PlayerName.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace {
// ReadOnlineTuning takes a path, so the text goes through a real file. The unnamed stream is
// destroyed at the end of its statement, which flushes and closes the file before it is read.
OnlineTuning Read(const std::string& text) {
    testing_support::TempDir dir;
    std::ofstream(dir / "tuning.json") << text;
    return ReadOnlineTuning(dir / "tuning.json");
}
}  // namespace

// Ties the shipped file to the defaults in code: changing a retry time in one place only makes
// this fail, and the coins and name length are pinned to 300 and 24.
TEST(OnlineTuning, TheShippedFileHoldsTheBuiltInNumbers) {
    const OnlineTuning shipped = ReadOnlineTuning(QUINDLE_SOURCE_DIR "/content/online/tuning.json");
    const OnlineTuning built;
    EXPECT_EQ(shipped.postRetryFirstSeconds, built.postRetryFirstSeconds);
    EXPECT_EQ(shipped.postRetryMaxSeconds, built.postRetryMaxSeconds);
    EXPECT_EQ(shipped.freeCoins, 300);
    EXPECT_EQ(shipped.playerNameMaxChars, 24);
    EXPECT_EQ(Read(R"({"freeCoins": 500, "postRetryFirstSeconds": 1})").freeCoins, 500);
}

TEST(OnlineTuning, ABadFileKeepsEveryBuiltInNumberAndSaysWhere) {
    // One bad value discards the whole file. In the first text the first wait of 40 exceeds the
    // maximum of 30, and the valid freeCoins of 500 is dropped with it, so 300 remains.
    for (const char* bad : {R"({"postRetryFirstSeconds": 40, "postRetryMaxSeconds": 30, "freeCoins": 500})",
                            R"({"freeCoins": -1})", R"({"playerNameMaxChars": "long"})", "[1, 2]", "{"}) {
        engine::LogCapture log;
        const OnlineTuning t = Read(bad);
        EXPECT_EQ(t.freeCoins, 300) << bad;
        EXPECT_EQ(t.postRetryFirstSeconds, 2) << bad;
        EXPECT_NE(log.text().find("tuning.json:"), std::string::npos) << bad;
    }
}

struct NameCase {
    const char* sent;
    const char* shown;
};
class PlayerNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlayerNameTest, OtherPlayersNamesAreCleanedAndCut) {
    EXPECT_EQ(PlayerNameShown(GetParam().sent, 24), GetParam().shown);
}
// The limit counts characters, not bytes: 24 kana take 72 bytes and still pass whole, and one more
// letter brings the cut and the ellipsis. Control characters and broken UTF-8 bytes are removed.
INSTANTIATE_TEST_SUITE_P(Names, PlayerNameTest, ::testing::Values(
    NameCase{"Ada", "Ada"},
    NameCase{"<color=red>Boss</color>", "<color=red>Boss</color>"},  // shown with markup off, letter for letter
    NameCase{"Tab\there\r\nnew\x7f", "Tabherenew"},
    NameCase{"bad\xff\xfe utf8\xc3", "bad utf8"},
    NameCase{"Maximilian Wolfgang Alexander", "Maximilian Wolfgang Alex\u2026"},
    NameCase{"さくらさくらさくらさくらさくらさくらさくらさくら", "さくらさくらさくらさくらさくらさくらさくらさくら"},
    NameCase{"さくらさくらさくらさくらさくらさくらさくらさくらx", "さくらさくらさくらさくらさくらさくらさくらさくら\u2026"}));
