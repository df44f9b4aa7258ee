// The game's requests against the real quindle-server on loopback.
#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "online/GetGoalText.h"
#include "online/GetScore.h"
#include "online/PostScore.h"
#include "online/ScoreLinks.h"
#include "support/ScoreServerProcess.h"
#include "support/TempDir.h"

using onlinetest::OnlineFixture;

namespace {
// Runs the client routines against a real server process with a fresh data folder for each test.
// The result counts are plain members here, so a test can change them while a post is on its way
// and see what the post takes off.
class ScoreClientTest : public OnlineFixture {
protected:
    enum class ListKindForTest { World, Country, Multiplayer };

    void SetUp() override { ASSERT_TRUE(server.started()) << server.log(); }

    // The return value tells only that the routine ended in time; whether the post went well is in
    // statusPost. A refused post therefore returns true with statusPost false.
    bool Post(ScorePostInput input, bool& statusPost) {
        return run(PostScore(http.client(), links.linkPost, std::move(input), counters, statusPost));
    }
    // Picks the routine for the kind of list, runs it to its end and returns what it handed to the
    // callback. The callback copies the list into a local, which is why the routine is run to
    // completion here instead of being started and left.
    ScoreList List(ListKindForTest kind, const std::string& country = "") {
        ScoreList got;
        auto keep = [&](const ScoreList& l) { got = l; };
        engine::Routine r = kind == ListKindForTest::World     ? GetScore(http.client(), links.linkGet, keep)
                            : kind == ListKindForTest::Country ? GetScoreCountry(http.client(), links.linkGetCountry, country, keep)
                                                               : GetDataMultiplayer(http.client(), links.linkGetDataMultiplayer, keep);
        EXPECT_TRUE(run(std::move(r)));
        return got;
    }
    testing_support::TempDir dir;
    // The order of these members matters: the folder exists before the server, the server before
    // the links built from its address, and the three counts before the counters that work on
    // them.
    testing_support::ScoreServerProcess server{dir / "data"};
    ScoreLinks links = MakeScoreLinks(server.baseUrl());
    int32_t winNow = 0, loseNow = 0, failNow = 0;
    ResultCounters counters{winNow, loseNow, failNow};
};

ScorePostInput player(const std::string& id, float score, const std::string& country = "DE",
                      const std::string& name = "Ann") {
    return {id, name, "", score, country};
}

// Joins the fields back into the server's own line form, such as "Ann;Null;1234". Rank and tag are
// left out, so tests using this say nothing about them.
std::vector<std::string> rows(const ScoreList& list) {
    std::vector<std::string> out;
    for (auto& r : list.rows) out.push_back(r.name + ";" + r.avatar + ";" + r.value);
    return out;
}
}  // namespace

TEST_F(ScoreClientTest, ConfirmedPostResetsResultsAndFillsTheLists) {
    winNow = 2;
    loseNow = 1;
    bool statusPost = false;
    ASSERT_TRUE(Post(player("dev-a", 1234.5f), statusPost));
    EXPECT_TRUE(statusPost);
    EXPECT_EQ(winNow + loseNow + failNow, 0);
    // Bo has no country and no wins, so he is in the world list but missing from both the DE list
    // and the multiplayer list below.
    ASSERT_TRUE(Post(player("dev-b", 99.0f, "", "Bo"), statusPost));
    EXPECT_EQ(rows(List(ListKindForTest::World)), (std::vector<std::string>{"Ann;Null;1234", "Bo;Null;99"}))
        << "1234.5 rounds to the even 1234";
    EXPECT_EQ(rows(List(ListKindForTest::Country, "DE")), (std::vector<std::string>{"Ann;Null;1234"}));
    EXPECT_EQ(rows(List(ListKindForTest::Country, "")), rows(List(ListKindForTest::World)))
        << "no saved country asks with Null and gets the world";
    EXPECT_EQ(rows(List(ListKindForTest::Multiplayer)), (std::vector<std::string>{"Ann;Null;2"}));
    EXPECT_EQ(List(ListKindForTest::Country, "US").status, ScoreList::Status::NoList);
}

// The first post takes the one win counted at its start, so of the two wins one is left when it is
// confirmed. The second post sends that one, and the server's total is 2, with nothing lost or
// sent twice.
TEST_F(ScoreClientTest, ResultsOfARaceEndedDuringThePostGoWithTheNextOne) {
    winNow = 1;
    bool statusPost = false, finished = false;
    start(PostScore(http.client(), links.linkPost, player("dev-a", 10), counters, statusPost), finished);
    ++winNow;  // counted while the post is in flight
    ASSERT_TRUE(runUntil([&] { return finished; }));
    EXPECT_TRUE(statusPost);
    EXPECT_EQ(winNow, 1);
    ASSERT_TRUE(Post(player("dev-a", 10), statusPost));
    EXPECT_EQ(winNow, 0);
    EXPECT_EQ(rows(List(ListKindForTest::Multiplayer)), (std::vector<std::string>{"Ann;Null;2"}));
}

TEST_F(ScoreClientTest, ParallelPostsSendEachResultOnce) {
    winNow = 3;
    // Each routine writes to its own pair of flags through references, so the arrays have to
    // outlive all three posts.
    bool status[3] = {}, finished[3] = {};
    for (int i = 0; i < 3; ++i)
        start(PostScore(http.client(), links.linkPost, player("dev-a", 10), counters, status[i]), finished[i]);
    ASSERT_TRUE(runUntil([&] { return finished[0] && finished[1] && finished[2]; }));
    EXPECT_TRUE(status[0] && status[1] && status[2]);
    EXPECT_EQ(winNow, 0);
    // A total of 3 shows that one post carried all the wins and the others none; had each sent the
    // full count, the server would hold 9.
    EXPECT_EQ(rows(List(ListKindForTest::Multiplayer)), (std::vector<std::string>{"Ann;Null;3"}));
}

TEST_F(ScoreClientTest, RefusedPostKeepsResultsAndNullDeviceSendsNothing) {
    winNow = 4;
    // Starts as true so that the false below must have been written by the routine.
    bool statusPost = true;
    ASSERT_TRUE(Post(player("dev-a", 10, "de"), statusPost));  // the server refuses a bad country
    EXPECT_FALSE(statusPost);
    EXPECT_EQ(winNow, 4);
    // The refused post has to give its reservation back, or the four wins would stay held and no
    // later post could send them.
    EXPECT_EQ(counters.inFlight().win, 0);
    ASSERT_TRUE(Post(player("Null", 10), statusPost));
    EXPECT_TRUE(statusPost);
    EXPECT_EQ(winNow, 4);
    // The world list is still missing, so neither the refused post nor the one for the device
    // "Null" left a row, although the latter reported success.
    EXPECT_EQ(List(ListKindForTest::World).status, ScoreList::Status::NoList);
}

TEST_F(ScoreClientTest, DailyGoalsArriveAsText) {
    std::string mission, challenge;
    ASSERT_TRUE(run(GetMissionsText(http.client(), links.linkGetMissions, mission)));
    ASSERT_TRUE(run(GetChallengeText(http.client(), links.linkGetChallenge, challenge)));
    // Checks the shape and not the wording: five separators in the missions and four in the
    // challenge, with the text itself printed on failure.
    EXPECT_EQ(std::count(mission.begin(), mission.end(), ';'), 5) << mission;
    EXPECT_EQ(std::count(challenge.begin(), challenge.end(), ';'), 4) << challenge;
}

TEST_F(ScoreClientTest, TheGamesPostsCarryTheInstallsProofAndNoOneElseCanPostForThePlayer) {
    bool statusPost = false;
    ScorePostInput mine = player("dev-keyed", 40);
    mine.signer = NextPostSigner();
    ASSERT_TRUE(mine.signer);
    ASSERT_TRUE(Post(mine, statusPost));
    EXPECT_TRUE(statusPost);
    // Every post needs a new signer: the key stays the same, but the counter must be higher than
    // the last one used.
    ScorePostInput again = player("dev-keyed", 45);
    again.signer = NextPostSigner();
    ASSERT_TRUE(again.signer);
    EXPECT_EQ(again.signer->key.publicHex(), mine.signer->key.publicHex()) << "the key is kept in the saved game";
    EXPECT_GT(again.signer->counter, mine.signer->counter);
    ASSERT_TRUE(Post(again, statusPost));
    EXPECT_TRUE(statusPost);
    ScorePostInput impostor = player("dev-keyed", 9000, "DE", "Mallory");
    ASSERT_TRUE(Post(impostor, statusPost));
    EXPECT_FALSE(statusPost) << "a post without the install's proof is refused";
    // The counter is one above the last accepted, so an outdated counter can't be the reason for
    // the refusal; only the foreign key can.
    impostor.signer = PostSigner{*engine::SigningKey::generate(), again.signer->counter + 1};
    ASSERT_TRUE(Post(impostor, statusPost));
    EXPECT_FALSE(statusPost) << "so is one signed by another install";
    // Neither the name nor the 9000 points of the refused posts reached the list, while the
    // player's own second post raised 40 to 45.
    EXPECT_EQ(rows(List(ListKindForTest::World)), (std::vector<std::string>{"Ann;Null;45"}));
}
