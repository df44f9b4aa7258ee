// The client against a scripted server: the exact bytes it sends, and what it
// makes of replies the real server never gives.
#include <gtest/gtest.h>

#include "support/FakeScoreServer.h"
#include "OnlineFixture.h"
#include "online/GetGoalText.h"
#include "online/GetScore.h"
#include "online/PostScore.h"
#include "online/ScoreLinks.h"

using onlinetest::FakeReply;
using onlinetest::FakeScoreServer;

namespace {
// Declaration order matters here, because members are built from top to bottom: links needs the
// address of a fake that already exists, and counters is tied to the three numbers above it. A
// test can therefore set winNow after construction and still see the new value in the request.
class ScoreProtocolTest : public onlinetest::OnlineFixture {
protected:
    FakeScoreServer fake;
    ScoreLinks links = MakeScoreLinks(fake.baseUrl());
    int32_t winNow = 0, loseNow = 0, failNow = 0;
    ResultCounters counters{winNow, loseNow, failNow};

    // The return value only tells that the exchange ran to its end, and it is true even when the
    // server cannot be reached. What the server made of the post comes back through statusPost.
    // The fixed input mixes a space, an ampersand, a two-byte letter, a semicolon, a fraction and
    // two empty strings, so one post exercises the encoding and the defaults.
    bool Post(bool& statusPost, RequestTiming timing = {}) {
        ScorePostInput input{"device 1&2", "Zoë;x", "", 2.5f, ""};
        return run(PostScore(http.client(), links.linkPost, input, counters, statusPost, timing), 30);
    }
};
}  // namespace

TEST_F(ScoreProtocolTest, RequestsCarryTheFieldsInOrderFormEncoded) {
    fake.reply({200, "Done"});
    winNow = 3;
    loseNow = 2;
    failNow = 1;
    bool statusPost = false;
    ASSERT_TRUE(Post(statusPost));
    // The lists are dropped because this test looks only at what was sent.
    auto noList = [](const ScoreList&) {};
    ASSERT_TRUE(run(GetScore(http.client(), links.linkGet, noList)));
    ASSERT_TRUE(run(GetScoreCountry(http.client(), links.linkGetCountry, "", noList)));
    ASSERT_TRUE(run(GetScoreCountry(http.client(), links.linkGetCountry, "FR", noList)));
    ASSERT_TRUE(run(GetDataMultiplayer(http.client(), links.linkGetDataMultiplayer, noList)));
    std::string text;
    ASSERT_TRUE(run(GetMissionsText(http.client(), links.linkGetMissions, text)));
    ASSERT_TRUE(run(GetChallengeText(http.client(), links.linkGetChallenge, text)));

    auto seen = fake.requests();
    // Fatal on purpose, since the lines below index the vector up to 6.
    ASSERT_EQ(seen.size(), 7u);
    for (auto& s : seen) {
        EXPECT_EQ(s.method, "POST");
        EXPECT_EQ(s.contentType, "application/x-www-form-urlencoded");
    }
    EXPECT_EQ(seen[0].path, "/PostScoreQuindle.php");
    // The space becomes +, & becomes %26, ë becomes its two UTF-8 bytes %C3%AB and ; becomes %3B.
    // The empty avatar and country go out as Null, and the score 2.5 loses its fraction.
    EXPECT_EQ(seen[0].body,
              "table=useQuindle&idUser=device+1%262&name=Zo%C3%AB%3Bx&avatar=Null&score=2&country=Null"
              "&win=3&lose=2&fail=1");
    EXPECT_EQ(seen[1].path, "/GetScoreQuindle.php");
    EXPECT_EQ(seen[1].body, "table=useQuindle&limit=30");
    EXPECT_EQ(seen[2].path, "/GetScoreCountryQuindle.php");
    EXPECT_EQ(seen[2].body, "table=useQuindle&limit=30&country=Null");
    EXPECT_EQ(seen[3].body, "table=useQuindle&limit=30&country=FR");
    EXPECT_EQ(seen[4].path, "/GetDataMultiplayerQuindle.php");
    EXPECT_EQ(seen[4].body, "table=useQuindle&limit=30");
    EXPECT_EQ(seen[5].path, "/GetMissions.php");
    EXPECT_EQ(seen[5].body, "table=MissionsTovik");
    EXPECT_EQ(seen[6].path, "/GetChallenge.php");
    EXPECT_EQ(seen[6].body, "table=ChallengeTovik");
}

struct PostReplyCase {
    FakeReply reply;
    bool confirmed;
};
class PostReply : public ScoreProtocolTest, public ::testing::WithParamInterface<PostReplyCase> {};

TEST_P(PostReply, OnlyExactlyDoneConfirms) {
    fake.reply(GetParam().reply);
    winNow = 2;
    // Starts as the opposite of the expected value, so a post that never writes the flag fails the
    // test.
    bool statusPost = !GetParam().confirmed;
    ASSERT_TRUE(Post(statusPost));
    EXPECT_EQ(statusPost, GetParam().confirmed);
    // A confirmed post takes the sent wins off the counter, 2 - 2 = 0. An unconfirmed one leaves
    // both to be sent again.
    EXPECT_EQ(winNow, GetParam().confirmed ? 0 : 2);
    EXPECT_EQ(counters.inFlight().win, 0);
}

// Case, a trailing newline and the HTTP status each decide on their own: "Done" with status 503
// confirms nothing.
INSTANTIATE_TEST_SUITE_P(Replies, PostReply, ::testing::Values(
    PostReplyCase{{200, "Done"}, true}, PostReplyCase{{200, "done"}, false}, PostReplyCase{{200, "Done\n"}, false},
    PostReplyCase{{200, ""}, false}, PostReplyCase{{200, "Error"}, false},
    PostReplyCase{{500, "<html><body><h1>500 Internal Server Error</h1></body></html>", "text/html"}, false},
    PostReplyCase{{503, "Done"}, false}));

TEST_F(ScoreProtocolTest, AnAnswerAfterThePollingPhaseIsStillRead) {
    // The game polls for 10 s then waits on; the same shape, shortened.
    fake.reply({200, "Done", "text/plain", std::chrono::milliseconds(700)});
    bool statusPost = false;
    // Even added together, 0.05 and 0.2 stay well below the 0.7 s the reply takes, so the answer
    // arrives after both phases.
    ASSERT_TRUE(Post(statusPost, {0.05f, 0.2f}));
    EXPECT_TRUE(statusPost);
    EXPECT_GT(engine::HttpLimits{}.totalTimeoutSeconds, 25) << "a 25-second answer must not time out";
}

TEST_F(ScoreProtocolTest, AnUnreachableServerIsSilentAndKeepsResults) {
    links = MakeScoreLinks("http://127.0.0.1:1/");
    winNow = 1;
    bool statusPost = true;
    ASSERT_TRUE(Post(statusPost));
    EXPECT_FALSE(statusPost);
    EXPECT_EQ(winNow, 1);
    ScoreList got;
    // Preset to another status, so NoList can only come from the callback, which proves that it
    // also runs when the request fails.
    got.status = ScoreList::Status::Complete;
    ASSERT_TRUE(run(GetScore(http.client(), links.linkGet, [&](const ScoreList& l) { got = l; })));
    EXPECT_EQ(got.status, ScoreList::Status::NoList);
}

TEST_F(ScoreProtocolTest, AListWithABadRowNeverReplacesTheShownOne) {
    std::vector<ScoreRow> shown;
    auto builder = [&](const ScoreList& l) {
        if (l.replacesList()) shown = l.rows;
    };
    fake.reply({200, "Ann;Null;300\nBob;Null;200"});
    ASSERT_TRUE(run(GetScore(http.client(), links.linkGet, builder)));
    ASSERT_EQ(shown.size(), 2u);
    // Two of these begin with a well-formed row for Cid, which would show up if the good rows
    // before a bad one were kept. The first also has two rows like the shown list, so the size
    // alone would not reveal a replacement and the name is checked too.
    for (const char* bad : {"Cid;Null;900\nDan;Null", "NULL", "Cid;Null;900\nEve", "<html>oops</html>"}) {
        fake.reply({200, bad});
        ASSERT_TRUE(run(GetScore(http.client(), links.linkGet, builder)));
        ASSERT_EQ(shown.size(), 2u) << bad;
        EXPECT_EQ(shown[0].name, "Ann") << bad;
    }
}
