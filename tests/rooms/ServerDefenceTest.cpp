/*
 * Sends malformed, forged, excessive and badly timed traffic to a live room server and checks that
 * it is dropped or refused, that the right counter shows it and that other players notice nothing.
 * The packet table runs over a fixture with two rooms, and each case ends with a harmless call
 * that must be the only thing the victim hears. Tests of time limits and rates use a stepped
 * server, whose clock moves only when told, so their counts are exact. The others run the server
 * on its own thread and wait on its counters or on what the clients report.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RoomHarness.h"
#include "platform/net/ByteWriter.h"

using namespace rooms_test;
using engine::RoomDisconnect;

namespace {

std::vector<uint8_t> encoded(const engine::ClientPacket& p) {
    std::vector<uint8_t> out;
    engine::encodeClientPacket(p, out);
    return out;
}

// An attacker sharing a room with a victim, beside an unrelated pair.
class HostilePeer : public ::testing::Test {
protected:
    // Builds the state that the packet table relies on: the victim is master of Room2 and owns an
    // object there, and the hostile peer is an ordinary second player. The hello waits for the
    // connection because a raw peer drops what it sends earlier, and the join waits for the room
    // to exist.
    void SetUp() override {
        ASSERT_TRUE(eventually([&] { return victim.client.inLobby() && attacker.connected; }, all));
        attacker.hello();
        ASSERT_TRUE(victim.client.createRoom("Room2"));
        ASSERT_TRUE(eventually([&] { return victim.client.inRoom(); }, all));
        // The stream entry in the packet table names this object by its id, 1.
        ASSERT_TRUE(victim.client.sendInstantiate({1, "PreSyncServer", {}}));
        attacker.send(engine::JoinRoomPacket{"Room2"});
        ASSERT_TRUE(eventually([&] { return victim.client.room().players.size() == 2 && attacker.received.size() >= 3; }, all));
        // Read last, once the victim has seen the newcomer, so that any further event must come
        // from what a test does next.
        eventsBefore = victim.log.events.size();
    }
    // The server still serves the attacker, and the victim heard only this.
    void expectOnlyTheProbeArrives() {
        // The probe serves as an end marker. It follows the traffic under test, so a call that had
        // got through earlier would leave two in the victim's log instead of one.
        attacker.send(engine::RpcPacket{engine::RpcTarget::Others, "Probe", engine::RpcArgKind::None, {}});
        ASSERT_TRUE(eventually([&] { return !victim.log.calls.empty(); }, all));
        EXPECT_EQ(victim.log.calls.size(), 1u);
        EXPECT_EQ(victim.log.calls[0].method, "Probe");
        EXPECT_EQ(victim.log.events.size(), eventsBefore);
        EXPECT_FALSE(attacker.disconnected);
    }

    // Order matters here: the server supplies the port, and `all` takes the addresses of the peers
    // above it. The pair has already met in Room1 when makePair() returns, while the other two
    // have only begun to connect and are waited for in SetUp().
    ServerOnThread server;
    Pair pair = makePair(server.port());
    TestPlayer victim{server.port()};
    RawPeer attacker{server.port()};
    std::vector<Pumpable*> all{pair.master.get(), pair.other.get(), &victim, &attacker};
    size_t eventsBefore = 0;
};

using Counter = uint64_t rooms::ServerCounts::*;

// The counter is a pointer to member, so each entry can name the one that must rise. The bytes
// come from a function because the victim's id is known only once it has connected.
struct Hostile {
    const char* what;
    std::function<std::vector<uint8_t>(engine::PlayerId victim)> bytes;
    Counter counter;
    uint8_t channel = 0;
};

std::vector<uint8_t> forgedRelay(engine::PlayerId victim) {
    // A server-side message naming the victim as sender.
    std::vector<uint8_t> out;
    // Written field by field, since encodeClientPacket() takes only the packets a client may send.
    engine::ByteWriter w(out);
    w.u8(1);
    w.u8(0x89);
    w.u32(victim);
    w.u8(0);
    w.str8("SendKickPlayer");
    w.u8(0);
    return out;
}

// Entries counted as malformed break the rules of the format or channel; those counted as refused
// are well formed but not permitted to this sender at this point. The overlong name, for example,
// claims 40 bytes when a single one follows.
const Hostile kHostile[] = {
    {"garbage", [](auto) { return std::vector<uint8_t>{0xde, 0xad, 0xbe, 0xef}; }, &rooms::ServerCounts::malformed},
    {"empty", [](auto) { return std::vector<uint8_t>{}; }, &rooms::ServerCounts::malformed},
    {"unknown type", [](auto) { return std::vector<uint8_t>{1, 0x55}; }, &rooms::ServerCounts::malformed},
    {"relay forged with the victim as sender", forgedRelay, &rooms::ServerCounts::malformed},
    {"call with a name longer than the packet", [](auto) { return std::vector<uint8_t>{1, 0x08, 0, 40, 'S'}; },
     &rooms::ServerCounts::malformed},
    {"call on the unreliable channel",
     [](auto) { return encoded(engine::RpcPacket{engine::RpcTarget::Others, "X", engine::RpcArgKind::None, {}}); },
     &rooms::ServerCounts::malformed, 1},
    {"instantiation at a position that is not a number",
     [](auto) {
         engine::InstantiatePacket p{9, "PreSyncServer", {}};
         // The encoder passes the value through, so the check has to happen on the server.
         p.pose.position[0] = std::nanf("");
         return encoded(p);
     },
     &rooms::ServerCounts::malformed},
    {"oversized call",
     [](auto) {
         // The argument alone takes 65536 bytes, and the header and name come on top. A raw peer
         // has no size check of its own, whereas RoomClient would refuse such a call before
         // sending it.
         std::vector<uint8_t> big(64 * 1024);
         return encoded(engine::RpcPacket{engine::RpcTarget::Others, "Big", engine::RpcArgKind::Bytes, big});
     },
     &rooms::ServerCounts::oversized},
    {"second hello", [](auto) { return encoded(engine::HelloPacket{"quindle", "v9"}); }, &rooms::ServerCounts::refused},
    {"template not allowed", [](auto) { return encoded(engine::InstantiatePacket{5, "Evil", {}}); },
     &rooms::ServerCounts::refused},
    {"stream of the victim's object",
     [](auto) {
         // The object exists but the victim created it, so this tests ownership and not an unknown
         // id.
         std::vector<uint8_t> values{1, 0, 0, 0, 'x'};
         return encoded(engine::StreamPacket{1, values});
     },
     &rooms::ServerCounts::refused},
    {"close by the player who is not master", [](auto) { return encoded(engine::CloseRoomPacket{}); },
     &rooms::ServerCounts::refused},
    {"kick of the master by the player who is not master",
     [](engine::PlayerId victim) { return encoded(engine::KickPlayerPacket{victim}); }, &rooms::ServerCounts::refused},
    {"kick naming no player", [](auto) { return std::vector<uint8_t>{1, 0x0B, 0, 0, 0, 0}; },
     &rooms::ServerCounts::malformed},
};

// HostilePeer already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HostilePacket : public HostilePeer, public ::testing::WithParamInterface<Hostile> {};

}  // namespace

TEST_P(HostilePacket, IsDroppedCountedAndNeverReachesTheOtherPlayer) {
    const Hostile& h = GetParam();
    uint64_t before = server.counts().*h.counter;
    attacker.send(h.bytes(victim.client.self()), h.channel);
    // Waits for exactly one more; a packet counted twice could step past the value and fail by
    // timeout. Seeing the count also means the server has dealt with the packet before the probe
    // is sent.
    ASSERT_TRUE(eventually([&] { return server.counts().*h.counter == before + 1; }, all)) << h.what;
    expectOnlyTheProbeArrives();
    // Holds in each case, but matters most for the request to close the room, which must have had
    // no effect.
    EXPECT_TRUE(victim.client.room().open) << h.what;
    EXPECT_TRUE(pair.master->log.calls.empty() && pair.other->log.calls.empty()) << "another room heard it";
}

INSTANTIATE_TEST_SUITE_P(Server, HostilePacket, ::testing::ValuesIn(kHostile), [](const auto& info) {
    std::string name;
    // GoogleTest allows only letters, digits and underscores in these names, so "unknown type"
    // becomes "unknown_type". Descriptions must still differ after the replacement. The cast is
    // needed because isalnum() is undefined for negative values.
    for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

TEST_F(HostilePeer, CallsFromAnotherRoomNeverCrossOver) {
    ASSERT_TRUE(pair.master->client.call(engine::RpcTarget::Others, "ForRoom1"));
    // Waits until the call has arrived in its own room, so the server has already relayed it when
    // the probe goes out.
    ASSERT_TRUE(eventually([&] { return !pair.other->log.calls.empty(); }, all));
    expectOnlyTheProbeArrives();
}

TEST_F(HostilePeer, RelayedCallsCarryTheSendersRealId) {
    expectOnlyTheProbeArrives();
    // The packet sent has no sender field, so the id must come from the server. Zero is ruled out
    // because it names no player.
    EXPECT_NE(victim.log.calls[0].sender, 0u);
    EXPECT_NE(victim.log.calls[0].sender, victim.client.self());
    EXPECT_NE(victim.log.calls[0].sender, pair.master->client.self());
}

// One way to be turned away: what the peer presents when connecting, what it does afterwards and
// the reason it must be given.
struct Refusal {
    const char* what;
    uint32_t connectData;
    std::function<void(RawPeer&)> act;
    std::chrono::milliseconds later;  // how long the server's clock runs on afterwards
    RoomDisconnect expected;
};

class RefusedPeer : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedPeer, IsDisconnectedWithTheReason) {
    rooms::RoomServerSettings settings = testSettings();
    // Narrows the accepted applications to one, so that the row with another name is refused.
    settings.applicationIds = {"quindle"};
    ManualClock clock;
    SteppedServer server(settings, clock);
    RawPeer peer(server.port(), GetParam().connectData);
    // Either outcome will do, as a peer with the wrong version may be cut off before it ever sees
    // itself connected. In that case `act` has no effect, because send() returns when there is no
    // peer.
    ASSERT_TRUE(eventually([&] { return peer.connected || peer.disconnected; }, {&server, &peer}));
    GetParam().act(peer);
    // The server counts a peer only once it has acknowledged the connection.
    ASSERT_TRUE(eventually([&] { return peer.disconnected || server.counts().peers == 1; }, {&server, &peer}));
    // Moved only after the peer is counted: if its time began at the later reading, it would never
    // run out, since the clock then stands still.
    clock.advance(GetParam().later);
    ASSERT_TRUE(eventually([&] { return peer.disconnected; }, {&server, &peer})) << GetParam().what;
    EXPECT_EQ(peer.disconnectData, static_cast<uint32_t>(GetParam().expected)) << GetParam().what;
}

TEST(HelloTimeout, SparesAPeerUntilItsTimeIsUp) {
    ManualClock clock;
    SteppedServer server(testSettings(), clock);
    RawPeer late(server.port()), silent(server.port());
    ASSERT_TRUE(eventually([&] { return server.counts().peers == 2; }, {&server, &late, &silent}));
    // With a timeout of 500 ms this is 400 ms in, and the pump makes the server look at its
    // deadlines while both peers still have time left.
    clock.advance(std::chrono::milliseconds(testSettings().helloTimeoutMs - 100));
    server.pump();
    late.hello();
    // The welcome shows that the hello was handled at 400 ms. The next step reaches 600 ms, which
    // is too late for the silent peer and no longer matters to this one.
    ASSERT_TRUE(eventually([&] { return late.received.size() == 1; }, {&server, &late, &silent})) << "welcomed";
    clock.advance(std::chrono::milliseconds(200));
    ASSERT_TRUE(eventually([&] { return silent.disconnected; }, {&server, &late, &silent}));
    EXPECT_EQ(silent.disconnectData, static_cast<uint32_t>(RoomDisconnect::HelloTimeout));
    EXPECT_FALSE(late.disconnected);
}

// The last row advances by exactly helloTimeoutMs, so a peer must be cut off on reaching the
// limit, not only after passing it. The other rows leave the clock where it is.
INSTANTIATE_TEST_SUITE_P(
    Server, RefusedPeer,
    ::testing::Values(
        Refusal{"other protocol version", 7, [](RawPeer&) {}, {}, RoomDisconnect::ProtocolMismatch},
        Refusal{"speaks before hello", engine::kRoomProtocolVersion,
                [](RawPeer& p) { p.send(engine::ListRoomsPacket{}); }, {}, RoomDisconnect::BadHello},
        Refusal{"unknown application", engine::kRoomProtocolVersion,
                [](RawPeer& p) { p.send(engine::HelloPacket{"someone-else", "v1.0"}); }, {}, RoomDisconnect::BadHello},
        Refusal{"never says hello", engine::kRoomProtocolVersion, [](RawPeer&) {},
                std::chrono::milliseconds(testSettings().helloTimeoutMs), RoomDisconnect::HelloTimeout}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(RateLimit, AFloodIsCutToTheAllowanceWithoutDisconnecting) {
    rooms::RoomServerSettings settings = testSettings();
    settings.messagesPerSecond = 10;
    settings.messageBurst = 20;
    ManualClock clock;  // stands still: the burst is all the flood gets
    SteppedServer server(settings, clock);
    RawPeer flooder(server.port());
    ASSERT_TRUE(eventually([&] { return flooder.connected; }, {&server, &flooder}));
    flooder.hello();
    for (int i = 0; i < 200; ++i) flooder.send(engine::ListRoomsPacket{});
    // The received count includes messages that are then dropped, so 201 is the hello plus all 200
    // requests.
    ASSERT_TRUE(eventually([&] { return server.counts().received == 201; }, {&server, &flooder}));
    EXPECT_EQ(server.counts().rateLimited, 181u) << "the hello took one of the 20";
    ASSERT_TRUE(eventually([&] { return flooder.received.size() == 20; }, {&server, &flooder}))
        << "welcome and 19 room lists";

    clock.advance(std::chrono::milliseconds(1000));  // earns 10 more
    for (int i = 0; i < 20; ++i) flooder.send(engine::ListRoomsPacket{});
    // The burst was used up, so of the 20 new requests the 10 earned in that second pass and 10
    // are dropped: 201 + 20 received, 181 + 10 limited.
    ASSERT_TRUE(eventually([&] { return server.counts().received == 221; }, {&server, &flooder}));
    EXPECT_EQ(server.counts().rateLimited, 191u);
    EXPECT_FALSE(flooder.disconnected);
}

TEST_F(HostilePeer, ObjectIdsAreOneEachAndObjectsLimitedPerPlayer) {
    // The counter is shared by the whole server, so the steps below measure from its value at this
    // point.
    uint64_t refused = server.counts().refused;
    attacker.send(engine::InstantiatePacket{100, "PreSyncClient", {}});
    attacker.send(engine::InstantiatePacket{100, "PreSyncClient", {}});
    ASSERT_TRUE(eventually([&] { return server.counts().refused == refused + 1; }, all)) << "second use of an id";
    // Object 100 already takes one place, so of these ids all but the last fit. With a limit of 4,
    // for example, 101 to 103 would be accepted and 104 refused.
    for (uint32_t id = 101; id < 101 + testSettings().maxObjectsPerPlayer; ++id)
        attacker.send(engine::InstantiatePacket{id, "PreSyncClient", {}});
    ASSERT_TRUE(eventually([&] { return server.counts().refused == refused + 2; }, all)) << "one past the limit";
}

TEST(RoomLimit, CreatingPastTheServersRoomLimitFailsCleanly) {
    rooms::RoomServerSettings settings = testSettings();
    settings.maxRooms = 1;
    ServerOnThread server(settings);
    TestPlayer a(server.port()), b(server.port());
    std::vector<Pumpable*> all{&a, &b};
    ASSERT_TRUE(eventually([&] { return a.client.inLobby() && b.client.inLobby(); }, all));
    ASSERT_TRUE(a.client.createRoom(""));
    ASSERT_TRUE(eventually([&] { return a.client.inRoom(); }, all));
    // True only means that the request was sent; the server's refusal arrives later as a callback,
    // which the next wait looks for.
    ASSERT_TRUE(b.client.createRoom(""));
    ASSERT_TRUE(eventually([&] { return b.log.has("create-failed server full"); }, all));
    ASSERT_TRUE(b.client.joinOrCreateRandomRoom()) << "the one room still has a seat";
    ASSERT_TRUE(eventually([&] { return b.client.inRoom(); }, all));
}

TEST(PeerLimit, APeerPastTheLimitIsToldTheServerIsFull) {
    rooms::RoomServerSettings settings = testSettings();
    settings.maxPeers = 1;
    ServerOnThread server(settings);
    TestPlayer first(server.port());
    // The first player must hold the only place before the second connects, or either of them
    // could be the one turned away.
    ASSERT_TRUE(eventually([&] { return first.client.inLobby(); }, {&first}));
    TestPlayer second(server.port());
    ASSERT_TRUE(eventually([&] { return second.log.has("lost server full"); }, {&first, &second}));
    // Turning the second player away must not cost the first its place.
    EXPECT_TRUE(first.client.inLobby());
}
