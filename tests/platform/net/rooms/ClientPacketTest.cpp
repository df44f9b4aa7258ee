/*
 * Pins down the client-to-server packet format from both ends. One test encodes a list of packets,
 * decodes the bytes and encodes the result again, expecting the same bytes. The other feeds
 * hand-written byte rows to the decoder and checks which error comes back. The rows also spell out
 * the layout: a version byte of 1, a type byte, then the body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/rooms/ClientPacket.h"

using namespace engine;

namespace {

std::vector<uint8_t> encode(const ClientPacket& p) {
    std::vector<uint8_t> out;
    encodeClientPacket(p, out);
    return out;
}

// Copies the list into an owning vector, so a table row can keep its bytes after the braces are
// gone. raw({}) gives an empty vector.
std::vector<uint8_t> raw(std::initializer_list<uint8_t> bytes) { return bytes; }

}  // namespace

TEST(ClientPacket, RoundTripsEveryMessage) {
    const uint8_t picture[] = {0xff, 0xd8, 0x00, 0x01};
    std::vector<uint8_t> values;
    ByteWriter w(values);
    // The length goes in front of the data as a u32, here 4. The stream row in the table below
    // claims 9 in the same place.
    w.u32(sizeof picture);
    w.bytes(picture);
    InstantiatePacket inst{7, "PreSyncServer", {{1, 2, 3}, {0, 0, 0, 1}}};
    std::vector<ClientPacket> packets = {
        HelloPacket{"quindle", "v1.0"}, ListRoomsPacket{}, CreateRoomPacket{"", 2}, CreateRoomPacket{"Room1", 2},
        JoinRandomPacket{}, JoinRandomPacket{true}, JoinRoomPacket{"Room1"}, LeaveRoomPacket{}, CloseRoomPacket{},
        RpcPacket{RpcTarget::Master, "AskJoinRoom", RpcArgKind::Text, asBytes("Ann")},
        RpcPacket{RpcTarget::Others, "SendNullAvatar", RpcArgKind::None, {}}, inst, StreamPacket{7, values},
    };
    // Comparing bytes avoids the need for an equality operator on each packet type. A field that
    // the decoder loses shows up as a difference, but a field that encoder and decoder both leave
    // out would not.
    for (const ClientPacket& p : packets) {
        std::vector<uint8_t> bytes = encode(p);
        Decoded<ClientPacket> d = decodeClientPacket(bytes);
        // Stops the test on failure because d.packet is read next. The printed index names the
        // packet type, so the two create rows share one.
        ASSERT_TRUE(d) << "message index " << p.index() << ": " << decodeErrorName(d.error);
        EXPECT_EQ(d.packet.index(), p.index());
        std::vector<uint8_t> again;
        encodeClientPacket(d.packet, again);
        EXPECT_EQ(again, bytes) << "message index " << p.index();
    }
}

struct BadPacket {
    const char* what;
    std::vector<uint8_t> bytes;
    DecodeError expected;
};

class ClientPacketRejects : public ::testing::TestWithParam<BadPacket> {};

TEST_P(ClientPacketRejects, Malformed) {
    EXPECT_EQ(decodeClientPacket(GetParam().bytes).error, GetParam().expected) << GetParam().what;
}

// Rows stay valid up to one chosen defect, so the expected error has a single cause. In {1, 0x05,
// 9, 'a'} the name length says 9 but one byte follows. In {1, 0x08, 0, 1, 'x', 0, 5} the target is
// 0, the name is "x", the argument kind 0 allows no data, and the 5 is left over.
INSTANTIATE_TEST_SUITE_P(
    Decoder, ClientPacketRejects,
    ::testing::Values(BadPacket{"empty", raw({}), DecodeError::Empty},
                      BadPacket{"header only half there", raw({1}), DecodeError::Malformed},
                      BadPacket{"other protocol version", raw({2, 0x02}), DecodeError::WrongVersion},
                      BadPacket{"unknown type", raw({1, 0x7f}), DecodeError::UnknownType},
                      BadPacket{"server message sent by a client", raw({1, 0x81}), DecodeError::UnknownType},
                      BadPacket{"trailing byte", raw({1, 0x02, 0}), DecodeError::Malformed},
                      BadPacket{"name longer than the packet", raw({1, 0x05, 9, 'a'}), DecodeError::Malformed},
                      BadPacket{"empty join name", raw({1, 0x05, 0}), DecodeError::Malformed},
                      BadPacket{"control character in name", raw({1, 0x05, 2, 'a', '\n'}), DecodeError::Malformed},
                      BadPacket{"rpc target all on the wire", raw({1, 0x08, 2, 1, 'x', 0}), DecodeError::Malformed},
                      BadPacket{"rpc without argument carrying bytes", raw({1, 0x08, 0, 1, 'x', 0, 5}),
                                DecodeError::Malformed},
                      BadPacket{"rpc unknown argument kind", raw({1, 0x08, 0, 1, 'x', 3}), DecodeError::Malformed},
                      BadPacket{"stream value longer than the packet", raw({1, 0x0A, 1, 0, 0, 0, 9, 0, 0, 0, 1}),
                                DecodeError::Malformed},
                      BadPacket{"instantiate cut short", raw({1, 0x09, 1, 0, 0, 0, 1, 'T', 0, 0}),
                                DecodeError::Malformed}));
