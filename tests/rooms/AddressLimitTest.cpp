/*
 * Checks that the room server's limits per client address hold back one address while a client
 * from another still gets in. A server with small limits runs on its own thread, a crowd or a few
 * players connect over loopback, and the clients are pumped inside eventually() until the expected
 * state shows up. Separate 127.0.0.x addresses stand for separate machines, and the server's
 * counters back up what the clients see.
 */
#include <gtest/gtest.h>

#include "RoomHarness.h"

using namespace rooms_test;
using engine::RoomDisconnect;

namespace {

// One machine on loopback stands for the hostile one; others for honest players.
const std::string kHostile = "127.0.0.3";

rooms::RoomServerSettings patientSettings() {
    rooms::RoomServerSettings s = testSettings();
    s.helloTimeoutMs = 60'000;  // the crowd's silence is not what is tested here
    return s;
}

}  // namespace

// 60 sockets from one address meet a cap of 8 in a table of 40, so 32 slots stay free for others.
// The wait asks for at least 16 refusals, not for an exact number.
TEST(AddressLimits, OneSocketCannotTakeEveryPeerSlot) {
    rooms::RoomServerSettings s = patientSettings();
    s.maxPeers = 40;
    s.maxPeersPerAddress = 8;
    ServerOnThread server(s);
    RawCrowd crowd(server.port(), 60, kHostile);
    ASSERT_TRUE(eventually(
        [&] { return crowd.connected() == 8 && crowd.disconnectedWith(RoomDisconnect::AddressLimit) >= 16; }, {&crowd}));
    EXPECT_EQ(server.counts().peers, 8u);

    TestPlayer honest(server.port(), "v1.0", "127.0.0.4");
    ASSERT_TRUE(eventually([&] { return honest.client.inLobby(); }, {&crowd, &honest}));
    EXPECT_GE(server.counts().addressLimited, 16u);
}

TEST(AddressLimits, OneAddressCannotTakeEveryRoom) {
    rooms::RoomServerSettings s = patientSettings();
    s.maxRooms = 8;
    s.maxRoomsPerAddress = 4;
    ServerOnThread server(s);
    RawCrowd squatters(server.port(), 10, kHostile);
    ASSERT_TRUE(eventually([&] { return squatters.connected() == 10; }, {&squatters}));
    squatters.sendAll(engine::HelloPacket{"quindle", "v1.0"});
    // Ten requests against a cap of 4 must leave 4 rooms and 6 refusals, with 4 of the 8 room
    // places still free. The names are left empty so that the requests do not clash over a name.
    squatters.sendAll(engine::CreateRoomPacket{"", 2});
    ASSERT_TRUE(eventually([&] { return server.counts().addressLimited == 6; }, {&squatters}));
    EXPECT_EQ(server.counts().rooms, 4u);

    TestPlayer honest(server.port(), "v1.0", "127.0.0.4");
    ASSERT_TRUE(eventually([&] { return honest.client.inLobby(); }, {&squatters, &honest}));
    ASSERT_TRUE(honest.client.createRoom("Room1"));
    ASSERT_TRUE(eventually([&] { return honest.client.inRoom() || honest.client.inLobby(); }, {&squatters, &honest}));
    EXPECT_TRUE(honest.client.inRoom()) << "refused: " << honest.log.has("create-failed server full");
}

TEST(AddressLimits, ARoomCountsAgainstItsMastersAddressAndIsFreedWithIt) {
    rooms::RoomServerSettings s = patientSettings();
    // With one room per address, a second room is possible only once the first has stopped
    // counting against that address.
    s.maxRoomsPerAddress = 1;
    ServerOnThread server(s);
    TestPlayer a(server.port(), "v1.0", "127.0.0.4"), b(server.port(), "v1.0", "127.0.0.5");
    std::vector<Pumpable*> both{&a, &b};
    ASSERT_TRUE(eventually([&] { return a.client.inLobby() && b.client.inLobby(); }, both));
    ASSERT_TRUE(a.client.createRoom("First"));
    ASSERT_TRUE(eventually([&] { return a.client.inRoom(); }, both));
    ASSERT_TRUE(b.client.joinRoom("First"));
    ASSERT_TRUE(eventually([&] { return b.client.inRoom(); }, both));

    // The creator leaves: the room now counts against b's address, not a's.
    ASSERT_TRUE(a.client.leaveRoom());
    // Both conditions matter: a may create again only after the room has passed to b.
    ASSERT_TRUE(eventually([&] { return a.client.inLobby() && b.client.isMaster(); }, both));
    ASSERT_TRUE(a.client.createRoom("Second"));
    ASSERT_TRUE(eventually([&] { return a.client.inRoom(); }, both)) << "a holds no room any more";
    ASSERT_TRUE(b.client.leaveRoom());
    ASSERT_TRUE(eventually([&] { return b.client.inLobby(); }, both));
    ASSERT_TRUE(b.client.createRoom("Third"));
    ASSERT_TRUE(eventually([&] { return b.client.inRoom(); }, both)) << "the room b held is gone";
}
