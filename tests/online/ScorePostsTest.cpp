// The game's one post queue: coalescing, retries until the server is back, and
// the tickets the pages gate their lists on.
#include <gtest/gtest.h>

#include "support/FakeScoreServer.h"
#include "OnlineFixture.h"
#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "online/OnlineSetup.h"
#include "online/PostGate.h"
#include "online/ScoreLinks.h"
#include "online/ScorePosts.h"
#include "platform/device/Device.h"
#include "platform/storage/PreferenceStore.h"

using onlinetest::FakeReply;

namespace {
// Drives the world's shared post queue against a scripted server. The link, the device and the
// result counts are global state, so SetUp sets them afresh for every test.
class ScorePostsTest : public onlinetest::OnlineFixture {
protected:
    void SetUp() override {
        SaveLoadData::UseStore(&store);
        engine::Device::instance().setDeviceIdOverride("posts-device");
        Modules::linkPost = MakeScoreLinks(fake.baseUrl()).linkPost;
        Modules::winNow = Modules::loseNow = Modules::failNow = 0;
        // Short waits let several failed tries fit well within the ten seconds runUntil allows.
        posts.retry = {0.2f, 0.4f};
    }
    void TearDown() override { SaveLoadData::UseStore(nullptr); }
    size_t PostsSeen() { return fake.requests().size(); }

    engine::PreferenceStore store;
    onlinetest::FakeScoreServer fake;
    ScorePosts& posts = ScorePosts::Of(world);
};
}  // namespace

TEST_F(ScorePostsTest, RequestsDuringAPostAreServedByOneMorePost) {
    fake.reply({200, "Done", "text/plain", std::chrono::milliseconds(300)});
    uint64_t first = posts.Submit();
    // The other requests must come after the first post has left, otherwise all three could be
    // served by a single post.
    ASSERT_TRUE(runUntil([&] { return posts.counts().inFlight; }));
    uint64_t second = posts.Submit(), third = posts.Submit();
    // The post now running was started before this request, so its confirmation must not count for
    // it.
    EXPECT_FALSE(posts.Confirmed(second));
    ASSERT_TRUE(runUntil([&] { return posts.Confirmed(third); }));
    EXPECT_TRUE(posts.Confirmed(first));
    EXPECT_EQ(PostsSeen(), 2u) << "the two requests made while the first post was on its way share one post";
    EXPECT_EQ(posts.counts().sent, 2);
}

TEST_F(ScorePostsTest, APostTheServerCouldNotTakeIsTriedAgainUntilItIsStored) {
    fake.reply({503, "Error"});
    PostRaceResult(world, RaceResult::Win);
    // Three failures from one reported race mean the queue tried again by itself at least twice.
    ASSERT_TRUE(runUntil([&] { return posts.counts().failed >= 3; }));
    EXPECT_EQ(Modules::winNow, 1) << "a result not stored stays counted";
    // Nothing is submitted after this: the next retry has to find the server well and deliver the
    // win that stayed counted.
    fake.reply({200, "Done"});
    ASSERT_TRUE(runUntil([&] { return posts.counts().sent == 1; }));
    EXPECT_EQ(Modules::winNow, 0);
    EXPECT_NE(fake.requests().back().body.find("win=1"), std::string::npos);
}

TEST_F(ScorePostsTest, ARefusedPostWaitsForTheNextRequest) {
    // Unlike the 503 above, a 400 is an answer about the post itself, so the queue stays quiet
    // until Submit is called again.
    fake.reply({400, "Error"});
    posts.Submit();
    ASSERT_TRUE(runUntil([&] { return posts.counts().failed == 1; }));
    runUntil([] { return false; }, 0.8);  // longer than any retry wait
    EXPECT_EQ(PostsSeen(), 1u) << "the same post would only be refused again";
    fake.reply({200, "Done"});
    uint64_t ticket = posts.Submit();
    ASSERT_TRUE(runUntil([&] { return posts.Confirmed(ticket); }));
}

TEST_F(ScorePostsTest, AGateOpensOnlyForAPostAskedForAfterItWasCleared) {
    fake.reply({200, "Done"});
    // A gate follows the post it asked for itself: shut before Post, open once that post is
    // confirmed, and shut again after Clear until Post is called anew.
    PostGate gate;
    EXPECT_FALSE(gate.Check(world)) << "nothing asked for yet";
    gate.Post(world);
    ASSERT_TRUE(runUntil([&] { return gate.Check(world); }));
    gate.Clear();
    EXPECT_FALSE(gate.Check(world)) << "an older confirmation does not open a cleared gate";
}
