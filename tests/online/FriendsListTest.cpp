// The friends kept in the saved game: added once each, never the player, up to
// the cap, kept across launches, and a damaged save read as far as it goes.
#include <gtest/gtest.h>

#include "core/SaveLoadData.h"
#include "online/FriendsList.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace {
// Gives a distinct 32-character tag in lower-case hexadecimal for each number: 7 becomes
// thirty-one times "a" followed by "7".
std::string tagOf(int n) {
    std::string digits = std::to_string(n);
    return std::string(32 - digits.size(), 'a') + digits;
}

class FriendsListTest : public ::testing::Test {
protected:
    void SetUp() override { SaveLoadData::UseStore(&store); }
    void TearDown() override { SaveLoadData::UseStore(nullptr); }
    // What a next launch reads.
    FriendsList Reloaded() {
        FriendsList next;
        next.Load();
        return next;
    }
    engine::PreferenceStore store;
    FriendsList list;
};

std::vector<std::string> names(const ScoreList& l) {
    std::vector<std::string> out;
    for (const ScoreRow& r : l.rows) out.push_back(std::to_string(r.rank) + " " + r.name + " " + r.value);
    return out;
}
}  // namespace

TEST_F(FriendsListTest, EachPlayerOnceNeverThePlayerAndNotPastTheCap) {
    list.SetOwnTag(tagOf(0));
    EXPECT_TRUE(list.Add({tagOf(1), "Ada", "Null", "900"}));
    EXPECT_FALSE(list.Add({tagOf(1), "Ada again"})) << "kept already";
    EXPECT_FALSE(list.Add({tagOf(0), "Me"})) << "the player's own row";
    EXPECT_FALSE(list.Add({"not-a-tag", "Bo"}));
    EXPECT_FALSE(list.Add({"0123456789ABCDEF0123456789ABCDEF", "Cy"})) << "tags are lower case";
    // With Ada already in, tags 2 to 30 fill the list to 30 and tags 31 to 40 are turned away.
    // Removing her then frees exactly one place.
    for (int n = 2; n <= 40; ++n) list.Add({tagOf(n), "P" + std::to_string(n)});
    EXPECT_EQ(list.friends().size(), 30u) << "one friends request names 30";
    EXPECT_TRUE(list.Remove(tagOf(1)));
    EXPECT_FALSE(list.Has(tagOf(1)));
    EXPECT_FALSE(list.Remove(tagOf(1)));
    EXPECT_TRUE(list.Add({tagOf(1), "Ada"})) << "room again once one went";
}

TEST_F(FriendsListTest, KeptAcrossLaunchesWithTheNewestNamesAndScores) {
    list.Add({tagOf(1), "Ada", "Null", "900"});
    list.Add({tagOf(2), "Bo", "http://a/b.png", ""});
    list.SetOwnTag(tagOf(9));
    // Rows are matched by tag: tag 1 gets its new name, picture and score, tag 7 is no friend and
    // is skipped, and Bo, who has no row, stays as he was.
    list.Refresh({{"Ada II", "http://a/a.png", "950", 1, tagOf(1)}, {"Stranger", "Null", "5", 2, tagOf(7)}});
    // Nothing is saved explicitly here, so adding, setting the own tag and refreshing must each
    // have written to the store themselves.
    FriendsList next = Reloaded();
    ASSERT_EQ(next.friends().size(), 2u);
    EXPECT_EQ(next.friends()[0].name, "Ada II");
    EXPECT_EQ(next.friends()[0].avatar, "http://a/a.png");
    EXPECT_EQ(next.friends()[0].score, "950");
    EXPECT_FALSE(next.Has(tagOf(7))) << "a reply adds no one";
    EXPECT_EQ(next.ownTag(), tagOf(9));
    // The tab before the server answers: the player among the friends by score, one not seen yet last.
    EXPECT_EQ(names(next.LocalList("Me", 920.4f)), (std::vector<std::string>{"1 Ada II 950", "2 Me 920", "3 Bo "}));
    // A score of 1 still puts the player second: below 950, but above Bo, who has no score yet.
    EXPECT_EQ(next.LocalList("Me", 1).rows[1].tag, tagOf(9));
}

TEST_F(FriendsListTest, AFriendWhoTurnsOutToBeThePlayerGoes) {
    list.Add({tagOf(3), "Me on another day"});
    // The own tag may become known after the friend was added, so setting it has to remove that
    // friend, from the saved list as well.
    list.SetOwnTag(tagOf(3));
    EXPECT_TRUE(list.friends().empty());
    EXPECT_TRUE(Reloaded().friends().empty());
}

TEST_F(FriendsListTest, ADamagedSaveKeepsWhatStillReads) {
    const std::string good = R"({"tag":")" + tagOf(1) + R"(","name":"Ada","avatar":"Null","score":"9"})";
    // In the first save a bad tag, a bare number and a repeat of the same player drop out, leaving
    // one. The last one strips the closing brace to append a second score of "-4", and that row is
    // not kept.
    for (auto [saved, kept] : {std::pair<std::string, size_t>{"[" + good + R"(,{"tag":"x"},7,)" + good + "]", 1},
                               {"{not json", 0}, {R"({"tag":"a"})", 0},
                               {"[" + good.substr(0, good.size() - 1) + R"(,"score":"-4"}])", 0}}) {
        SaveLoadData::SaveData(FriendsList::kSavedList, saved, false);
        // A new capture for each save, so the message about one cannot satisfy the check for the
        // next.
        engine::LogCapture log;
        EXPECT_EQ(Reloaded().friends().size(), kept) << saved;
        EXPECT_NE(log.text().find("friend"), std::string::npos) << saved;
    }
    SaveLoadData::SaveData(FriendsList::kSavedTag, "garbage", false);
    EXPECT_EQ(Reloaded().ownTag(), "");
}
