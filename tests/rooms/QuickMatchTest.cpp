/*
 * Checks what a master's silence does to its room: quick matching passes over it, a plain random
 * join still takes it, and a long enough wait expires it. Time comes from a ManualClock, so the
 * limits pass only when a test advances it. The server runs on the test's own thread, which is why
 * each wait lists it among the things to pump. Messages have to be acknowledged in server counts
 * or client state before the clock moves, or they would be stamped with the later time.
 */
#include <gtest/gtest.h>

#include "RoomHarness.h"

using namespace rooms_test;
using std::chrono::milliseconds;

namespace {

const std::string kHostile = "127.0.0.3";

// Rooms whose masters joined, made a nameless room each and went quiet.
class QuietSquatters : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eventually([&] { return squatters.connected() == 4; }, {&server, &squatters}));
        squatters.sendAll(engine::HelloPacket{"quindle", "v1.0"});
        // Sent after the hello on the same reliable channel, so the server handles the two in that
        // order; a request ahead of the hello would get the connection closed.
        squatters.sendAll(engine::CreateRoomPacket{"", 2});
        ASSERT_TRUE(eventually([&] { return server.counts().rooms == 4; }, {&server, &squatters}));
        // The clock stood still while the rooms were made, so every squatter's last message is now
        // activeMasterMs plus one millisecond old.
        clock.advance(milliseconds(testSettings().activeMasterMs + 1));
    }
    // Declared ahead of the server, whose reader keeps a pointer to it; members are destroyed in
    // reverse order, so the clock goes last.
    ManualClock clock;
    SteppedServer server{testSettings(), clock};
    RawCrowd squatters{server.port(), 4, kHostile};
};

}  // namespace

TEST_F(QuietSquatters, QuickMatchersMeetEachOtherInsteadOfWaitingInTheirRooms) {
    TestPlayer a(server.port(), "v1.0", "127.0.0.4"), b(server.port(), "v1.0", "127.0.0.5");
    std::vector<Pumpable*> all{&server, &squatters, &a, &b};
    ASSERT_TRUE(eventually([&] { return a.client.inLobby() && b.client.inLobby(); }, all));
    ASSERT_TRUE(a.client.joinOrCreateRandomRoom());
    ASSERT_TRUE(eventually([&] { return a.client.inRoom(); }, all));
    EXPECT_TRUE(a.log.has("created")) << "a fresh room beats a quiet master's";
    ASSERT_TRUE(b.client.joinOrCreateRandomRoom());
    // Waits on both views, since b may learn that it is in before a hears of the newcomer.
    ASSERT_TRUE(eventually([&] { return b.client.inRoom() && a.client.room().players.size() == 2; }, all));
    EXPECT_EQ(b.client.room().name, a.client.room().name);
    EXPECT_EQ(b.client.room().master, a.client.self());
}

TEST_F(QuietSquatters, APlainRandomJoinStillTakesAQuietRoom) {
    // Older clients wait without a word; a plain random join must still find them.
    TestPlayer c(server.port(), "v1.0", "127.0.0.6");
    std::vector<Pumpable*> all{&server, &squatters, &c};
    ASSERT_TRUE(eventually([&] { return c.client.inLobby(); }, all));
    ASSERT_TRUE(c.client.joinRandomRoom());
    ASSERT_TRUE(eventually([&] { return c.client.inRoom(); }, all));
    EXPECT_FALSE(c.client.isMaster());
}

TEST(IdleWaitingRoom, ExpiresWhileAPlayerWhoKeepsWaitingKeepsItsRoom) {
    rooms::RoomServerSettings s = testSettings();
    s.idleWaitingRoomMs = 10'000;
    ManualClock clock;
    SteppedServer server(s, clock);
    RawPeer quiet(server.port(), engine::kRoomProtocolVersion, kHostile);
    TestPlayer waiting(server.port(), "v1.0", "127.0.0.4");
    // The client reads the same manual clock, so what it sends by time follows the simulated
    // seconds.
    waiting.client.setClock(clock.reader());
    std::vector<Pumpable*> all{&server, &quiet, &waiting};
    ASSERT_TRUE(eventually([&] { return quiet.connected && waiting.client.inLobby(); }, all));
    quiet.hello();
    quiet.send(engine::CreateRoomPacket{"Quiet", 2});
    ASSERT_TRUE(waiting.client.createRoom("Waiting"));
    ASSERT_TRUE(eventually([&] { return server.counts().rooms == 2 && waiting.client.inRoom(); }, all));

    // Twelve steps of one second against a limit of ten: the quiet room ends 12 s without a word,
    // while the waiting client is heard from in each step. A single jump of 12 s would give it no
    // chance to speak in between.
    for (int second = 1; second <= 12; ++second) {
        // Read before the clock moves, so a message that the advance sets off is sure to count as
        // new.
        uint64_t before = server.counts().received;
        clock.advance(milliseconds(1000));
        ASSERT_TRUE(eventually([&] { return server.counts().received > before; }, all)) << "no word at " << second << " s";
    }
    server.pump();
    ASSERT_TRUE(eventually([&] { return quiet.count(engine::RoomMessage::LeftRoom) == 1; }, all));
    EXPECT_EQ(server.counts().expiredRooms, 1u);
    EXPECT_EQ(server.counts().rooms, 1u);
    EXPECT_TRUE(waiting.client.inRoom());
    EXPECT_FALSE(quiet.disconnected) << "sent back to the lobby, not away";
}
