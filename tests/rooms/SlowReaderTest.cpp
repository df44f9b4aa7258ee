/*
 * Checks how the room server treats a peer that stops reading while another keeps streaming to it.
 * A well-behaved writer and a raw reader share one room, and the reader takes data only while it
 * is in the list handed to eventually, so leaving it out builds a backlog on the server. Tests
 * choose the size of that backlog by the number of updates and move time by hand, then judge the
 * outcome by the server's counters and by what either end received. The fixture must have finished
 * joining and instantiating before anything is streamed.
 */
#include <gtest/gtest.h>

#include "RoomHarness.h"
#include "platform/net/rooms/SerializationStream.h"

using namespace rooms_test;
using engine::RoomDisconnect;
using std::chrono::milliseconds;

namespace {

// The cap is 32,768 bytes, and the update counts are chosen around it: 8 updates (24,000 bytes)
// pass half the cap, 12 (36,000) pass the cap, and 40 (120,000) pass twice the cap, 65,536.
constexpr uint32_t kCap = 32 * 1024;
constexpr size_t kUpdateBytes = 3000;

rooms::RoomServerSettings slowReaderSettings() {
    rooms::RoomServerSettings s = testSettings();
    s.maxMessageBytes = 8192;
    s.maxQueuedBytesPerPeer = kCap;
    s.slowPeerGraceMs = 2000;
    s.peerTimeoutMs = 60'000;  // ENet must not give up on the reader before the server does
    s.messageBurst = 10'000;
    return s;
}

std::vector<uint8_t> update(size_t bytes) {
    std::vector<uint8_t> out, picture(bytes, 0x5a);
    engine::SerializationStream s = engine::SerializationStream::writer(out);
    s.write(picture);
    return out;
}

// A writer streaming to a reader that has stopped taking anything, on a
// stepped server: the reader is never pumped unless a test says so.
class SlowReader : public ::testing::Test {
protected:
    // The writer creates the room before the reader joins, so the reader is the second entry in
    // the player list. Waiting for both Instantiated messages means objects 1 and 2 are known to
    // the reader before any update of them is sent.
    void SetUp() override {
        ASSERT_TRUE(eventually([&] { return writer.client.inLobby() && reader.connected; }, {&server, &writer, &reader}));
        reader.hello();
        ASSERT_TRUE(writer.client.createRoom("Room1"));
        ASSERT_TRUE(eventually([&] { return writer.client.inRoom(); }, {&server, &writer, &reader}));
        reader.send(engine::JoinRoomPacket{"Room1"});
        ASSERT_TRUE(eventually([&] { return writer.client.room().players.size() == 2; }, {&server, &writer, &reader}));
        readerId = writer.client.room().players[1];
        ASSERT_TRUE(writer.client.sendInstantiate({1, "PreSyncServer", {}}));
        ASSERT_TRUE(writer.client.sendInstantiate({2, "PreSyncClient", {}}));
        ASSERT_TRUE(eventually([&] { return reader.count(engine::RoomMessage::Instantiated) == 2; }, {&server, &writer, &reader}));
    }
    // Streams `n` updates of object 1 (reliable) or 2 (unreliable) and waits
    // until the server has dealt with them all.
    void stream(int n, bool reliable) {
        // The wait is relative to this count, as setup has already raised it. It pumps only the
        // server and the writer, so the reader's backlog stays untouched.
        uint64_t before = server.counts().received;
        for (int i = 0; i < n; ++i) ASSERT_TRUE(writer.client.sendStream(reliable ? 1 : 2, update(kUpdateBytes), reliable));
        writer.client.flush();
        ASSERT_TRUE(eventually([&] { return server.counts().received >= before + n; }, writing));
    }
    void step(milliseconds by) {
        // The clock moves first so that the pump already judges its deadlines by the new time.
        clock.advance(by);
        server.pump();
    }
    // This is the writer's view, so it changes only once the news of a departure has reached the
    // writer.
    bool readerIsIn() const { return writer.client.room().players.size() == 2; }

    // Declaration order is construction order: the server needs the clock, and both clients need
    // the server's port.
    ManualClock clock;
    SteppedServer server{slowReaderSettings(), clock};
    TestPlayer writer{server.port()};
    RawPeer reader{server.port()};
    std::vector<Pumpable*> writing{&server, &writer};
    engine::PlayerId readerId = 0;
};

}  // namespace

TEST_F(SlowReader, IsCutOffTheMomentItsBacklogWouldPassTwiceTheCap) {
    stream(40, true);  // 120 KB, far past the 64 KB the server will hold
    ASSERT_TRUE(eventually([&] { return server.counts().slowPeers == 1; }, writing));
    // The peak shows that the limit is tested before a message is queued, not after.
    EXPECT_LE(server.counts().queuePeakBytes, 2 * kCap);
    ASSERT_TRUE(eventually([&] { return writer.log.has("player-left " + std::to_string(readerId)); }, writing));
    ASSERT_TRUE(eventually([&] { return server.counts().queuedBytes == 0; }, writing)) << "its backlog is freed";

    // The reader is pumped here for the first time since the streaming, to collect the reason it
    // was cut off.
    ASSERT_TRUE(eventually([&] { return reader.disconnected; }, {&server, &reader}));
    EXPECT_EQ(reader.disconnectData, static_cast<uint32_t>(RoomDisconnect::TooSlow));
    EXPECT_EQ(server.counts().peers, 1u);
}

TEST_F(SlowReader, LosesItsUnreliableUpdatesFirstAndEveryReliableMessageStillArrives) {
    stream(8, true);  // 24 KB waiting: past half the cap, inside it
    uint64_t shedBefore = server.counts().shed;
    stream(10, false);
    // With the backlog past half the cap, all ten unreliable updates must be dropped instead of
    // queued.
    EXPECT_EQ(server.counts().shed - shedBefore, 10u);
    ASSERT_TRUE(writer.client.call(engine::RpcTarget::Others, "StillDelivered"));
    writer.client.flush();

    ASSERT_TRUE(eventually([&] { return reader.count(engine::RoomMessage::RpcFrom) == 1; }, {&server, &writer, &reader}));
    EXPECT_EQ(reader.count(engine::RoomMessage::StreamFrom), 8u) << "the reliable updates, none of the shed ones";
    EXPECT_TRUE(readerIsIn());
    EXPECT_EQ(server.counts().slowPeers, 0u);
}

struct Grace {
    const char* what;
    bool catchesUp;
};

class SlowReaderGrace : public SlowReader, public ::testing::WithParamInterface<Grace> {};

TEST_P(SlowReaderGrace, OverTheCapIsCutOffOnlyWhenItStaysThereForTheGrace) {
    stream(12, true);  // 36 KB: over the cap, under twice it
    // Together the first two steps make 1900 ms, short of the 2000 ms grace; the 200 ms step
    // further down carries the total to 2100 ms.
    step(milliseconds(100));  // the server sees the backlog over its cap
    step(milliseconds(1800));
    EXPECT_EQ(server.counts().slowPeers, 0u) << "still inside the grace";
    if (GetParam().catchesUp) {
        // Pumping the reader drains the backlog below the cap before the grace runs out.
        ASSERT_TRUE(eventually([&] { return server.counts().queuedBytes < kCap; }, {&server, &writer, &reader}));
    }
    step(milliseconds(200));
    // A long extra step shows that a reader which caught up is not cut later by a grace period
    // that was never cancelled.
    step(milliseconds(5000));
    EXPECT_EQ(server.counts().slowPeers, GetParam().catchesUp ? 0u : 1u) << GetParam().what;
    ASSERT_TRUE(eventually([&] { return readerIsIn() == GetParam().catchesUp; }, writing)) << GetParam().what;
}

// GoogleTest allows no spaces in test names, so the name comes from the flag and the readable text
// is kept for failure messages.
INSTANTIATE_TEST_SUITE_P(Backlog, SlowReaderGrace,
                         ::testing::Values(Grace{"catches up in time", true}, Grace{"stays behind", false}),
                         [](const auto& info) { return info.param.catchesUp ? "CatchesUp" : "StaysBehind"; });
