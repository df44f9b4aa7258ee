// A player's own ranks, the friends lists and the player tags they name
// players by, on both engines.
#include <gtest/gtest.h>

#include "IdHasher.h"
#include "PlayerTags.h"
#include "ScoreService.h"
#include "StoreFixture.h"

using namespace scoreserver;
using scoretest::Engine;

namespace {
const ScoreTable& players() { return *findScoreTable("useQuindle"); }

// Stored players have 64-hex id hashes; these sort as their letter does.
std::string hashOf(char c) { return std::string(64, c); }

PlayerPost post(char id, int64_t score, std::string country = "DE", int64_t win = 0, int64_t lose = 0) {
    return {hashOf(id), std::string("P") + id, "Null", std::move(country), score, win, lose, 0, 1};
}

std::vector<std::string> names(const std::vector<ListRow>& rows) {
    std::vector<std::string> out;
    for (const ListRow& r : rows) out.push_back(r.name + "=" + std::to_string(r.value));
    return out;
}

class StandingTest : public scoretest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        if (!store) return;
        // Two share a score (the lower id hash ranks first); one has no country; two never raced.
        std::vector<PlayerPost> posts = {post('1', 900, "DE", 4, 1), post('2', 500, "FR", 4, 0), post('3', 500, "DE", 0, 0),
                                         post('4', 300, "Null", 1, 2), post('5', 100, "DE", 0, 3)};
        store->applyPosts(players(), posts);
    }
    PlayerStanding standing(char id) { return store->standing(players(), hashOf(id)).value_or(PlayerStanding{-1, -1, -1, -1, -1}); }
};
}  // namespace

TEST_P(StandingTest, RanksCountAsTheListsOrderPlayers) {
    struct Case { char id; int64_t world, country, multiplayer; };
    for (Case c : {Case{'1', 1, 1, 2}, Case{'2', 2, 1, 1}, Case{'3', 3, 2, 0}, Case{'4', 4, 4, 3}, Case{'5', 5, 3, 4}}) {
        PlayerStanding s = standing(c.id);
        EXPECT_EQ(s.worldRank, c.world) << c.id;
        EXPECT_EQ(s.countryRank, c.country) << c.id << ": a player without a country stands in the world list";
        EXPECT_EQ(s.multiplayerRank, c.multiplayer) << c.id << ": 0 before the first race";
    }
    EXPECT_EQ(standing('2').score, 500);
    EXPECT_EQ(standing('2').win, 4);
    EXPECT_FALSE(store->standing(players(), hashOf('9'))) << "not stored";
}

TEST_P(StandingTest, PlayersByPrefixAreTheWorldListsOrderEachOnce) {
    const std::vector<std::string> prefixes = {hashOf('5').substr(0, 32), hashOf('2').substr(0, 32),
                                               hashOf('3').substr(0, 32), hashOf('2').substr(0, 32),
                                               hashOf('9').substr(0, 32)};
    EXPECT_EQ(names(store->playersByPrefix(players(), prefixes)), (std::vector<std::string>{"P2=500", "P3=500", "P5=100"}));
    EXPECT_TRUE(store->playersByPrefix(players(), {}).empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, StandingTest, ::testing::Values(Engine::Sqlite, Engine::Postgres), scoretest::engineName);

TEST(PlayerTags, ATagNamesItsPlayerToTheServerAndShowsNothingOfTheIdHash) {
    PlayerTags tags("an-operator-key-1234"), other("another-key-12345");
    const std::string idHash = IdHasher("an-operator-key-1234").hash("device-1");
    const std::string tag = tags.tagOf(idHash);
    ASSERT_EQ(tag.size(), PlayerTags::kTagChars);
    EXPECT_EQ(tags.idHashPrefix(tag), idHash.substr(0, 32));
    EXPECT_EQ(idHash.find(tag.substr(0, 8)), std::string::npos) << "no piece of the hash shows";
    EXPECT_NE(other.tagOf(idHash), tag) << "another key, other tags";
    EXPECT_NE(tags.tagOf(IdHasher("an-operator-key-1234").hash("device-2")), tag);
    for (std::string_view bad : {"", "zz", "0123456789abcdef0123456789abcde", "0123456789ABCDEF0123456789ABCDEF",
                                 "0123456789abcdef0123456789abcdef0", "0123456789abcdef0123456789abcde;"})
        EXPECT_FALSE(tags.idHashPrefix(bad)) << bad;
}

TEST(ListFormat, TaggedRowsEndInTheirPlayersTag) {
    PlayerTags tags("an-operator-key-1234");
    const std::vector<ListRow> rows = {{"Ann", "Null", 30, hashOf('a')}, {"Bo", "Null", 20, hashOf('b')}};
    EXPECT_EQ(formatList(rows), "Ann;Null;30\nBo;Null;20");
    EXPECT_EQ(formatList(rows, &tags), "Ann;Null;30;" + tags.tagOf(hashOf('a')) + "\nBo;Null;20;" + tags.tagOf(hashOf('b')));
}
