#pragma once
// Messages a client sends to the room server: their encoder and the server's
// decoder. Decoded packets are views into the received buffer.
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/net/rooms/RoomProtocol.h"

namespace engine {

struct NetPose {
    float position[3] = {0, 0, 0};
    float rotation[4] = {0, 0, 0, 1};  // x y z w
};

struct HelloPacket {
    std::string_view applicationId;
    std::string_view gameVersion;
};
struct ListRoomsPacket {};
struct CreateRoomPacket {
    std::string_view name;  // empty: the server picks a unique one
    uint8_t maxPlayers = 2;
};
struct JoinRandomPacket {
    // Quick match: when no open room's master is still active the server
    // creates a nameless room for the sender in the same step, so players
    // arriving together always pair up, and none waits on a master gone quiet.
    bool createIfNone = false;
};
struct JoinRoomPacket {
    std::string_view name;
};
struct LeaveRoomPacket {};
struct CloseRoomPacket {};
struct RpcPacket {
    RpcTarget target = RpcTarget::Others;  // Others or Master on the wire
    std::string_view method;
    RpcArgKind kind = RpcArgKind::None;
    std::span<const uint8_t> argument;
};
struct InstantiatePacket {
    uint32_t objectId = 0;
    std::string_view templateName;
    NetPose pose;
};
struct StreamPacket {
    uint32_t objectId = 0;
    std::span<const uint8_t> values;  // each: u32 length and its bytes
};
struct KickPlayerPacket {
    PlayerId player = 0;
};
// Alone in a room and still there: keeps the room in quick matches.
struct WaitingPacket {};

using ClientPacket = std::variant<HelloPacket, ListRoomsPacket, CreateRoomPacket, JoinRandomPacket, JoinRoomPacket,
                                  LeaveRoomPacket, CloseRoomPacket, RpcPacket, InstantiatePacket, StreamPacket,
                                  KickPlayerPacket, WaitingPacket>;

// Replaces `out` with the encoded packet. Names must already be valid.
void encodeClientPacket(const ClientPacket& packet, std::vector<uint8_t>& out);
Decoded<ClientPacket> decodeClientPacket(std::span<const uint8_t> data);

// Body encoders shared with the server's forwarded copies.
void writeRpcBody(ByteWriter& w, const RpcPacket& p);
void writeInstantiateBody(ByteWriter& w, const InstantiatePacket& p);
void writeStreamBody(ByteWriter& w, const StreamPacket& p);
bool readRpcBody(ByteReader& r, RpcPacket& p);
bool readInstantiateBody(ByteReader& r, InstantiatePacket& p);
bool readStreamBody(ByteReader& r, StreamPacket& p);

// True when `values` is a whole sequence of length-prefixed values.
bool validStreamValues(std::span<const uint8_t> values);

}  // namespace engine
