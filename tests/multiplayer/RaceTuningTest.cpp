// The race's numbers come from content/multiplayer/tuning.json; a damaged
// file keeps the built-in numbers whole rather than half of each.
#include <gtest/gtest.h>

#include <fstream>

#include "multiplayer/RaceTuning.h"
#include "platform/data/ContentFolder.h"
#include "support/TempDir.h"

namespace {
// The unnamed stream is destroyed at the end of its statement, which flushes and closes the file
// before it is read back.
RaceTuning Read(const std::string& text) {
    testing_support::TempDir dir;
    std::ofstream(dir / "tuning.json") << text;
    return ReadRaceTuning(dir / "tuning.json");
}

TEST(RaceTuning, TheShippedFileGivesTheDesignedNumbers) {
    RaceTuning t = ReadRaceTuning(engine::contentPath("multiplayer/tuning.json"));
    EXPECT_EQ(t.countdown, 3);
    EXPECT_FLOAT_EQ(t.pictureSeconds, 0.1f);
    EXPECT_EQ(t.maxPing, 500);
    ASSERT_EQ(t.ladder.size(), 3u);
    EXPECT_EQ(t.ladder[2].wins, 30);
    EXPECT_EQ(t.ladder[2].coins, 10000);
}

TEST(RaceTuning, ABadFileKeepsEveryBuiltInNumber) {
    const RaceTuning built;
    // One wrong value rejects the whole file: with a pictureSeconds of 0, the countdown of 2
    // beside it must not come through either. The ladder cases have steps out of order, four
    // steps, or a win count of 500.
    for (const char* text : {"", "[]", R"({"countdown": "three"})", R"({"countdown": 2, "pictureSeconds": 0})",
                             R"({"ladder": [{"wins": 10, "coins": 1}, {"wins": 3, "coins": 1}]})",
                             R"({"ladder": [{"wins": 1}, {"wins": 2}, {"wins": 3}, {"wins": 4}]})",
                             R"({"ladder": [{"wins": 500, "coins": 1}]})"}) {
        RaceTuning t = Read(text);
        EXPECT_EQ(t.countdown, built.countdown) << text;
        EXPECT_FLOAT_EQ(t.pictureSeconds, built.pictureSeconds) << text;
        EXPECT_EQ(t.ladder.size(), built.ladder.size()) << text;
    }
    // A valid file may name a single number. This also shows that the reader does not simply fall
    // back to the built-in numbers every time.
    EXPECT_EQ(Read(R"({"countdown": 5})").countdown, 5);
}

}  // namespace
