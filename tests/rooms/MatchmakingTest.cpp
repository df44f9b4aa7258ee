/*
 * Exercises matchmaking from the players' side: quick match, random join, joining by name,
 * listing, closing, and what happens when a player or the server goes away. A request returns true
 * when the client has accepted it, and the outcome arrives later as client state or a line in the
 * player's event log, so tests alternate between requests and an eventually() that pumps the
 * clients. The list given to eventually() needs to hold whoever must send or receive during that
 * wait.
 */
#include <gtest/gtest.h>

#include <map>

#include "RoomHarness.h"

using namespace rooms_test;
using engine::RoomError;

// Each test gets its own server, so room names and counters start afresh.
class Matchmaking : public ::testing::Test {
protected:
    ServerOnThread server;
};

TEST_F(Matchmaking, QuickMatchPairsEveryoneWhoArrivesTogether) {
    auto players = connectPlayers(server.port(), 12);
    auto all = pumpables(players);
    ASSERT_TRUE(eventually([&] { return std::all_of(players.begin(), players.end(), [](auto& p) { return p->client.inLobby(); }); }, all));
    // The requests are made back to back with no wait between them, so players may ask while
    // others' rooms are still being set up.
    for (auto& p : players) ASSERT_TRUE(p->client.joinOrCreateRandomRoom());
    ASSERT_TRUE(eventually(
        [&] { return std::all_of(players.begin(), players.end(), [](auto& p) { return p->client.room().players.size() == 2; }); },
        all))
        << "someone was left alone";
    // Twelve players in pairs give 6 room names, each seen twice, and 6 masters. Counting by name
    // would catch a pair whose clients disagree about their room.
    std::map<std::string, int> sizes;
    int masters = 0;
    for (auto& p : players) {
        sizes[p->client.room().name]++;
        masters += p->client.isMaster();
    }
    EXPECT_EQ(sizes.size(), 6u);
    for (auto& [name, n] : sizes) EXPECT_EQ(n, 2) << name;
    EXPECT_EQ(masters, 6);
    EXPECT_EQ(server.counts().rooms, 6u);
}

TEST_F(Matchmaking, RandomJoinWithNothingOpenFailsAndCreatingNamelessRoomGetsUniqueName) {
    TestPlayer a(server.port()), b(server.port()), c(server.port());
    std::vector<Pumpable*> all{&a, &b, &c};
    ASSERT_TRUE(eventually([&] { return a.client.inLobby() && b.client.inLobby() && c.client.inLobby(); }, all));
    ASSERT_TRUE(a.client.joinRandomRoom());
    ASSERT_TRUE(eventually([&] { return a.log.has("random-failed no open room"); }, all));
    // A failed random join leaves a in the lobby, which is what lets it go on to create a room.
    EXPECT_TRUE(a.client.inLobby());

    // What the find-opponent box does next: a nameless room, waited in as master.
    ASSERT_TRUE(a.client.createRoom(""));
    ASSERT_TRUE(b.client.createRoom(""));
    ASSERT_TRUE(eventually([&] { return a.client.inRoom() && b.client.inRoom(); }, all));
    EXPECT_NE(a.client.room().name, b.client.room().name);
    EXPECT_TRUE(a.log.has("created"));
    EXPECT_TRUE(a.client.isMaster());

    ASSERT_TRUE(c.client.joinRandomRoom());
    ASSERT_TRUE(eventually([&] { return c.client.inRoom(); }, all));
    EXPECT_EQ(c.client.room().name, a.client.room().name) << "the room waiting longest fills first";
    EXPECT_FALSE(c.log.has("created"));
}

TEST_F(Matchmaking, JoinByNameAndItsRefusals) {
    Pair pair = makePair(server.port());
    TestPlayer late(server.port());
    auto all = pair.both();
    all.push_back(&late);
    ASSERT_TRUE(eventually([&] { return late.client.inLobby(); }, all));

    // Both clients must agree on who is master, and the one already inside must have been told of
    // the arrival.
    EXPECT_EQ(pair.other->client.room().master, pair.master->client.self());
    EXPECT_FALSE(pair.other->client.isMaster());
    EXPECT_TRUE(pair.master->log.has("player-entered " + std::to_string(pair.other->client.self())));

    // The requests are stored as functions so that each is sent only in its own turn of the loop,
    // after the previous answer has come.
    struct Refusal {
        std::function<bool()> request;
        std::string event;
    };
    // Room1 already holds its two players, and its name is in use. Solo is a free name, so the
    // last case turns on the 9 it asks for.
    std::vector<Refusal> refusals = {
        {[&] { return late.client.joinRoom("Room1"); }, "join-failed full"},
        {[&] { return late.client.joinRoom("NoSuchRoom"); }, "join-failed not found"},
        {[&] { return late.client.createRoom("Room1"); }, "create-failed name taken"},
        {[&] { return late.client.createRoom("Solo", 9); }, "create-failed bad request"},
    };
    for (auto& r : refusals) {
        ASSERT_TRUE(r.request()) << r.event;
        ASSERT_TRUE(eventually([&] { return late.log.has(r.event); }, all)) << r.event;
        EXPECT_TRUE(late.client.inLobby()) << r.event;
    }
}

TEST_F(Matchmaking, ClosedRoomRefusesJoinsButStaysListed) {
    TestPlayer a(server.port()), b(server.port());
    std::vector<Pumpable*> all{&a, &b};
    ASSERT_TRUE(eventually([&] { return a.client.inLobby() && b.client.inLobby(); }, all));
    ASSERT_TRUE(a.client.createRoom("Race"));
    ASSERT_TRUE(eventually([&] { return a.client.inRoom(); }, all));
    ASSERT_TRUE(a.client.closeRoom());
    // Closing shows in a's own copy of the room at once, without pumping.
    EXPECT_FALSE(a.client.room().open);

    ASSERT_TRUE(b.client.joinRoom("Race"));
    ASSERT_TRUE(eventually([&] { return b.log.has("join-failed closed"); }, all));
    // With the one room closed, a random join finds nothing, though a seat is free.
    ASSERT_TRUE(b.client.joinRandomRoom());
    ASSERT_TRUE(eventually([&] { return b.log.has("random-failed no open room"); }, all));
    ASSERT_TRUE(b.client.requestRoomList());
    ASSERT_TRUE(eventually([&] { return b.log.has("room-list"); }, all));
    ASSERT_EQ(b.client.roomList().size(), 1u);
    EXPECT_FALSE(b.client.roomList()[0].open);
}

TEST_F(Matchmaking, LobbyListShowsNamesCountsAndOpenness) {
    Pair pair = makePair(server.port());
    TestPlayer waiting(server.port()), looking(server.port());
    auto all = pair.both();
    all.push_back(&waiting);
    all.push_back(&looking);
    ASSERT_TRUE(eventually([&] { return waiting.client.inLobby() && looking.client.inLobby(); }, all));
    ASSERT_TRUE(waiting.client.createRoom("Alone"));
    ASSERT_TRUE(eventually([&] { return waiting.client.inRoom(); }, all));

    ASSERT_TRUE(looking.client.requestRoomList());
    ASSERT_TRUE(eventually([&] { return looking.log.has("room-list"); }, all));
    // Indexing by name avoids relying on the order of the list. The size check comes first because
    // operator[] would quietly make an empty entry for a missing name.
    std::map<std::string, engine::ListedRoom> byName;
    for (const auto& r : looking.client.roomList()) byName[r.name] = r;
    ASSERT_EQ(byName.size(), 2u);
    EXPECT_EQ(byName["Room1"].players, 2);
    EXPECT_EQ(byName["Room1"].maxPlayers, 2);
    EXPECT_EQ(byName["Alone"].players, 1);
    EXPECT_TRUE(byName["Alone"].open);
}

TEST_F(Matchmaking, PlayersOfDifferentVersionsNeverMeet) {
    TestPlayer old(server.port(), "v1.0"), newer(server.port(), "v1.1"), same(server.port(), "v1.0");
    std::vector<Pumpable*> all{&old, &newer, &same};
    ASSERT_TRUE(eventually([&] { return old.client.inLobby() && newer.client.inLobby() && same.client.inLobby(); }, all));
    ASSERT_TRUE(old.client.createRoom("Room1"));
    ASSERT_TRUE(eventually([&] { return old.client.inRoom(); }, all));

    // Room1 is open with one seat free, so only the version can explain both failures.
    ASSERT_TRUE(newer.client.joinRandomRoom());
    ASSERT_TRUE(eventually([&] { return newer.log.has("random-failed no open room"); }, all));
    ASSERT_TRUE(newer.client.joinRoom("Room1"));
    ASSERT_TRUE(eventually([&] { return newer.log.has("join-failed not found"); }, all));
    ASSERT_TRUE(newer.client.createRoom("Room1")) << "the same name is free in another version's lobby";
    ASSERT_TRUE(eventually([&] { return newer.client.inRoom(); }, all));

    ASSERT_TRUE(same.client.joinRandomRoom());
    ASSERT_TRUE(eventually([&] { return same.client.inRoom(); }, all));
    // Two rooms called Room1 exist by now, one per version, so the master's id is compared, not
    // the name.
    EXPECT_EQ(same.client.room().master, old.client.self());
}

TEST_F(Matchmaking, MasterLeavingHandsTheRoomToTheOtherPlayer) {
    Pair pair = makePair(server.port());
    auto& a = *pair.master;
    auto& b = *pair.other;
    // Kept from before the leave, for matching b's log line afterwards.
    PlayerId aId = a.client.self();
    ASSERT_TRUE(a.client.leaveRoom());
    ASSERT_TRUE(eventually([&] { return b.client.isMaster() && a.client.inLobby(); }, pair.both()));
    EXPECT_TRUE(b.log.has("player-left " + std::to_string(aId)));
    EXPECT_TRUE(b.log.has("master " + std::to_string(b.client.self())));
    EXPECT_EQ(b.client.room().players.size(), 1u);
    EXPECT_TRUE(a.log.has("left"));
    // The first lobby entry came with connecting, the second with leaving.
    EXPECT_EQ(a.log.count("lobby"), 2u) << "back in the lobby after leaving";

    ASSERT_TRUE(b.client.leaveRoom());
    ASSERT_TRUE(eventually([&] { return b.client.inLobby() && server.counts().rooms == 0; }, pair.both()))
        << "an empty room is removed";
}

TEST_F(Matchmaking, KilledPlayerIsReportedGone) {
    TestPlayer a(server.port());
    // A raw peer can drop out without a goodbye, so the server has to find out by timeout.
    RawPeer killed(server.port());
    std::vector<Pumpable*> all{&a, &killed};
    ASSERT_TRUE(eventually([&] { return a.client.inLobby() && killed.connected; }, all));
    killed.hello();
    ASSERT_TRUE(a.client.createRoom("Room1"));
    ASSERT_TRUE(eventually([&] { return a.client.inRoom(); }, all));
    killed.send(engine::JoinRoomPacket{"Room1"});
    ASSERT_TRUE(eventually([&] { return a.client.room().players.size() == 2; }, all));

    killed.abandon();
    // ENet's own timer (peerTimeoutMs, 1 s here) notices the silence; how
    // soon on a busy machine is not this test's business.
    ASSERT_TRUE(eventually([&] { return a.client.room().players.size() == 1; }, all));
    EXPECT_TRUE(a.client.isMaster());
    EXPECT_TRUE(a.client.inRoom());
}

TEST_F(Matchmaking, ServerShutdownIsReportedAsConnectionLost) {
    // A second server is used because this one must go away during the test; the fixture's stays
    // up.
    auto own = std::make_unique<ServerOnThread>();
    TestPlayer a(own->port());
    ASSERT_TRUE(eventually([&] { return a.client.inLobby(); }, {&a}));
    own.reset();
    ASSERT_TRUE(eventually([&] { return a.log.has("lost server shutting down"); }, {&a}));
    EXPECT_FALSE(a.client.isConnected());
}

TEST(RoomClientOffline, RequestsAreRefusedUntilConnected) {
    // connect() has not been called, so each request must return false at once.
    engine::RoomClient c;
    EXPECT_FALSE(c.createRoom("Room1"));
    EXPECT_FALSE(c.joinRandomRoom());
    EXPECT_FALSE(c.joinRoom("Room1"));
    EXPECT_FALSE(c.call(engine::RpcTarget::All, "SendStartGame"));
    EXPECT_FALSE(c.isConnected());
    EXPECT_EQ(c.pingMs(), 0);
}

TEST(RoomClientOffline, UnreachableServerIsReportedAsConnectionLost) {
    uint16_t port;
    {
        // The inner scope stops the server before the client connects, leaving a port that has
        // just been given up.
        ServerOnThread gone;  // take a free port, then free it again
        port = gone.port();
    }
    TestPlayer a(port);
    ASSERT_TRUE(eventually([&] { return a.log.has("lost no answer from the server"); }, {&a}));
    EXPECT_FALSE(a.log.has("connected"));
}
