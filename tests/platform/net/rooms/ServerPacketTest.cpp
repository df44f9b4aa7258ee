/*
 * Checks server-to-client packets: what the encoders write must decode to the same values, and
 * malformed bytes must be refused. A relayed call is built from a client's own encoded packet,
 * which ties the two formats together. The decoded lists are walked with iterators and compared
 * element by element.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/rooms/ServerPacket.h"

using namespace engine;

TEST(ServerPacket, ListsDecodeToWhatWasEncoded) {
    std::vector<uint8_t> out;
    std::string_view templates[] = {"PreSyncServer", "PreSyncClient"};
    // The same buffer serves all three messages. Each encoder has to replace its contents, since
    // the decoder is given the whole vector and would otherwise meet the earlier message first.
    encodeWelcome(7, 65536, 2, templates, out);
    Decoded<ServerPacket> d = decodeServerPacket(out);
    ASSERT_TRUE(d) << decodeErrorName(d.error);
    const auto& w = std::get<WelcomePacket>(d.packet);
    EXPECT_EQ(w.self, 7u);
    EXPECT_EQ(w.maxMessageBytes, 65536u);
    std::vector<std::string_view> names(w.allowedTemplates.begin(), w.allowedTemplates.end());
    EXPECT_EQ(names, (std::vector<std::string_view>{"PreSyncServer", "PreSyncClient"}));

    RoomInfo rooms[] = {{"Room1", 2, 2, false}, {"Alone", 1, 2, true}};
    encodeRoomList(rooms, out);
    // Assigning d replaces the packet that w refers to, so w must not be used from here on. The
    // same goes for list at the next assignment.
    d = decodeServerPacket(out);
    ASSERT_TRUE(d) << decodeErrorName(d.error);
    const auto& list = std::get<RoomListPacket>(d.packet);
    ASSERT_EQ(list.rooms.size(), 2u);
    auto it = list.rooms.begin();
    EXPECT_EQ(it->name, "Room1");
    EXPECT_FALSE(it->open);
    ++it;
    EXPECT_EQ(it->name, "Alone");
    EXPECT_EQ(it->players, 1);

    PlayerId players[] = {3, 9};
    // The two players match the count of 2 in the room info, and the master, 3, is one of them.
    encodeRoomJoined({"Room1", 2, 2, true}, true, 3, players, out);
    d = decodeServerPacket(out);
    ASSERT_TRUE(d) << decodeErrorName(d.error);
    const auto& joined = std::get<RoomJoinedPacket>(d.packet);
    EXPECT_EQ(joined.room.name, "Room1");
    EXPECT_TRUE(joined.created);
    EXPECT_EQ(joined.master, 3u);
    EXPECT_EQ(std::vector<PlayerId>(joined.players.begin(), joined.players.end()), (std::vector<PlayerId>{3, 9}));
}

TEST(ServerPacket, RelayedCallCarriesTheServersSenderId) {
    std::vector<uint8_t> client;
    encodeClientPacket(RpcPacket{RpcTarget::Others, "SendJoinRoom", RpcArgKind::Text, asBytes("Ann;Bob")}, client);
    std::vector<uint8_t> out;
    // Cuts the client's header off and passes on only the body, which holds no sender. The 42 read
    // back below can therefore come only from the id given here.
    encodeRelayed(RoomMessage::RpcFrom, 42, std::span(client).subspan(kRoomHeaderBytes), out);
    Decoded<ServerPacket> d = decodeServerPacket(out);
    ASSERT_TRUE(d);
    const auto& call = std::get<RpcFromPacket>(d.packet);
    EXPECT_EQ(call.sender, 42u);
    EXPECT_EQ(call.call.method, "SendJoinRoom");
    EXPECT_EQ(asText(call.call.argument), "Ann;Bob");
}

struct BadServerPacket {
    const char* what;
    std::vector<uint8_t> bytes;
};
class ServerPacketRejects : public ::testing::TestWithParam<BadServerPacket> {};

// Only the refusal is checked, not which error caused it, so a row could be refused for another
// reason than its text says.
TEST_P(ServerPacketRejects, Malformed) { EXPECT_FALSE(decodeServerPacket(GetParam().bytes)) << GetParam().what; }

// Multi-byte numbers are written low byte first. The first room list row claims 2 rooms (2, 0) but
// holds one: name length 1, 'a', 1 player, 2 seats, open. The next row has an honest count of 1
// but puts 3 players on 2 seats.
INSTANTIATE_TEST_SUITE_P(
    Decoder, ServerPacketRejects,
    ::testing::Values(
        BadServerPacket{"welcome for player 0", {1, 0x81, 0, 0, 0, 0, 0, 1, 0, 0, 2, 0}},
        BadServerPacket{"room list claiming more rooms than it holds", {1, 0x83, 2, 0, 1, 'a', 1, 2, 1}},
        BadServerPacket{"room list with more players than seats", {1, 0x83, 1, 0, 1, 'a', 3, 2, 1}},
        BadServerPacket{"room joined with nobody in it", {1, 0x84, 1, 'a', 1, 2, 1, 1, 0, 0, 0, 0}},
        BadServerPacket{"request failed for a message that is no request", {1, 0x85, 0x08, 1}},
        BadServerPacket{"request failed without an error", {1, 0x85, 0x03, 0}},
        BadServerPacket{"player left without a player", {1, 0x87, 0, 0, 0, 0, 1, 0, 0, 0}},
        BadServerPacket{"relayed call from player 0", {1, 0x89, 0, 0, 0, 0, 0, 1, 'x', 0}},
        BadServerPacket{"client message type", {1, 0x08}}));
