#include <gtest/gtest.h>

#include "InstallKeys.h"

using namespace scoreserver;

namespace {
const ScoreTable& players() { return *findScoreTable("useQuindle"); }

PlayerPost keyless(std::string id) { return {std::move(id), "Ann", "Null", "DE", 1, 0, 0, 0, 1}; }
}  // namespace

// Every post passes here before it is logged, so only a player whose entry was dropped can
// have a post still on its way to the store: only then does a load wait for the store.
TEST(InstallKeys, ALoadWaitsForTheStoreOnlyAfterEntriesWereDropped) {
    int loads = 0, settles = 0;
    InstallKeys keys([&](const ScoreTable&, const std::string&) {
        ++loads;
        return std::optional<InstallKey>{};
    }, [&] { ++settles; }, 2);
    for (const char* id : {"a", "b", "a"}) EXPECT_EQ(keys.admit(players(), keyless(id)), "");
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(keys.admit(players(), keyless("c")), "") << "the table is full: dropped, then c kept";
    EXPECT_EQ(settles, 0);
    EXPECT_EQ(keys.admit(players(), keyless("a")), "");
    EXPECT_EQ(settles, 1) << "a's last post may not be stored yet";
    EXPECT_EQ(keys.admit(players(), keyless("d")), "");
    EXPECT_EQ(settles, 1) << "one wait covers every post confirmed before the drop";
    EXPECT_EQ(loads, 5);
}
