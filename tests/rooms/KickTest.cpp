/*
 * Checks that a room's master can remove another player, that the removed player cannot come back,
 * and that other kicks are refused. The fixture starts a server with a master and a second player
 * already sharing a room. Ordinary clients show the checks made before anything is sent; a raw
 * peer sends its own packets to reach the server's checks, which are read from its counters.
 */
#include <gtest/gtest.h>

#include "RoomHarness.h"

using namespace rooms_test;

namespace {

// Members are built in this order: makePair() needs the port of a running server, and the two
// references point into the pair. They are torn down in reverse, so the players go before the
// server.
class Kick : public ::testing::Test {
protected:
    ServerOnThread server;
    Pair pair = makePair(server.port());
    TestPlayer& master = *pair.master;
    TestPlayer& other = *pair.other;
};

engine::PlayerId welcomedAs(const RawPeer& peer) {
    // Packets that fail to decode or are of another kind are skipped; 0 means no welcome was
    // found.
    for (const auto& bytes : peer.received) {
        auto d = engine::decodeServerPacket(bytes);
        if (auto* w = d ? std::get_if<engine::WelcomePacket>(&d.packet) : nullptr) return w->self;
    }
    return 0;
}

}  // namespace

TEST_F(Kick, TheMasterTakesTheOtherPlayerOutForGood) {
    engine::PlayerId kicked = other.client.self();
    ASSERT_TRUE(master.client.kickPlayer(kicked));
    ASSERT_TRUE(eventually([&] { return other.client.inLobby() && master.client.room().players.size() == 1; }, pair.both()));
    EXPECT_TRUE(other.log.has("left")) << "told as if it had left";
    EXPECT_TRUE(master.log.has("player-left " + std::to_string(kicked)));
    EXPECT_TRUE(master.client.isMaster());
    EXPECT_EQ(server.counts().kicked, 1u);

    // The room has a free seat, yet the kicked player is told it is closed.
    ASSERT_TRUE(other.client.joinRoom("Room1"));
    ASSERT_TRUE(eventually([&] { return other.log.has("join-failed closed"); }, pair.both()));
    ASSERT_TRUE(other.client.joinOrCreateRandomRoom());
    ASSERT_TRUE(eventually([&] { return other.client.inRoom(); }, pair.both()));
    EXPECT_NE(other.client.room().name, "Room1") << "a quick match does not send it back either";

    TestPlayer newcomer(server.port());
    auto all = pair.both();
    all.push_back(&newcomer);
    ASSERT_TRUE(eventually([&] { return newcomer.client.inLobby(); }, all));
    ASSERT_TRUE(newcomer.client.joinRoom("Room1"));
    ASSERT_TRUE(eventually([&] { return newcomer.client.inRoom(); }, all)) << "the seat is free for anyone else";
}

TEST_F(Kick, TheClientAsksOnlyAsTheMasterForAnotherPlayerOfItsRoom) {
    EXPECT_FALSE(other.client.kickPlayer(master.client.self())) << "not the master";
    EXPECT_FALSE(master.client.kickPlayer(master.client.self())) << "itself";
    EXPECT_FALSE(master.client.kickPlayer(other.client.self() + 100)) << "not in the room";
    ASSERT_TRUE(master.client.leaveRoom());
    EXPECT_FALSE(master.client.kickPlayer(other.client.self())) << "no longer in the room";
}

// A master speaking raw ENet, asking for what the client layer never would.
TEST_F(Kick, TheServerRefusesAKickOfTheMasterItselfOrOfAStranger) {
    RawPeer rawMaster(server.port());
    TestPlayer guest(server.port());
    // The fixture's pair is pumped as well, since one of the targets below is its second player,
    // who sits in another room.
    std::vector<Pumpable*> all{&rawMaster, &guest, pair.master.get(), pair.other.get()};
    ASSERT_TRUE(eventually([&] { return rawMaster.connected && guest.client.inLobby(); }, all));
    rawMaster.hello();
    rawMaster.send(engine::CreateRoomPacket{"Room2", 2});
    ASSERT_TRUE(eventually([&] { return rawMaster.count(engine::RoomMessage::RoomJoined) == 1; }, all));
    ASSERT_TRUE(guest.client.joinRoom("Room2"));
    ASSERT_TRUE(eventually([&] { return guest.client.inRoom(); }, all));

    struct Refused {
        const char* what;
        engine::PlayerId target;
    };
    const Refused refused[] = {{"itself", welcomedAs(rawMaster)}, {"a player of another room", other.client.self()}};
    for (const Refused& r : refused) {
        // The count is read before each send so that each kick must add exactly one refusal, even
        // though the answer takes some pumping to show.
        uint64_t before = server.counts().refused;
        rawMaster.send(engine::KickPlayerPacket{r.target});
        ASSERT_TRUE(eventually([&] { return server.counts().refused == before + 1; }, all)) << r.what;
    }
    EXPECT_TRUE(guest.client.inRoom());
    EXPECT_TRUE(other.client.inRoom());
    EXPECT_EQ(server.counts().kicked, 0u);
}
