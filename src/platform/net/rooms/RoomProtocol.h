#pragma once
// The room service's wire protocol, shared by the client layer and the server.
//
// Transport: ENet over UDP with two channels. The connect request carries the
// protocol version as its data; the server refuses other versions by
// disconnecting with RoomDisconnect::ProtocolMismatch.
//   channel 0  reliable, ordered: every message except unreliable stream updates
//   channel 1  unreliable, sequenced: updates of streams marked unreliable
// Because a sender's reliable messages travel on one ordered channel through
// the server, each player sees another player's calls and instantiations in
// the order they were made.
//
// Every packet: u8 protocol version (1), u8 message type, body. Integers are
// little-endian; str8 is a u8 length and that many bytes; f32 is IEEE-754.
// Names (application id, game version, room, template, method) are 1 to 64
// bytes, none below 0x20 nor 0x7f. A packet must be consumed exactly: short
// or trailing bytes make it malformed, and malformed packets are dropped.
//
// Client to server
//   0x01 Hello        str8 applicationId, str8 gameVersion (first message; nothing else before)
//   0x02 ListRooms    -
//   0x03 CreateRoom   str8 name (may be empty: the server names it), u8 maxPlayers
//   0x04 JoinRandom   u8 createIfNone (1: join only a room whose master sent something
//                     lately, else create a nameless room; 0: any open room, or fail)
//   0x05 JoinRoom     str8 name
//   0x06 LeaveRoom    -
//   0x07 CloseRoom    -                       (master only)
//   0x08 Rpc          u8 target (0 others, 1 master), str8 method, u8 argKind
//                     (0 none, 1 text, 2 bytes), then the argument: the rest of the packet
//   0x09 Instantiate  u32 objectId, str8 template, f32 x 3 position, f32 x 4 rotation (x y z w)
//   0x0A Stream       u32 objectId, then values to the end: each u32 length and its bytes
//   0x0B KickPlayer   u32 playerId                (master only, a player of its room: the
//                     player is taken out as if it had left, and may not come back)
//   0x0C Waiting      -                           (about once a second while alone in a room:
//                     quick matches prefer rooms whose master sent something lately)
// Server to client
//   0x81 Welcome      u32 playerId, u32 maxMessageBytes, u8 maxPlayers, u8 count, count x str8 template
//   0x83 RoomList     u16 count, count x (str8 name, u8 players, u8 maxPlayers, u8 open)
//   0x84 RoomJoined   str8 name, u8 created, u8 maxPlayers, u8 open, u32 masterId, u8 count, count x u32 playerId
//   0x85 RequestFailed u8 request (0x03, 0x04 or 0x05), u8 RoomError
//   0x86 PlayerJoined u32 playerId
//   0x87 PlayerLeft   u32 playerId, u32 masterId (the master after the departure)
//   0x88 LeftRoom     -                      (also to a kicked player, and to one sent back
//                                            from a room it waited in too long without a word)
//   0x89 RpcFrom      u32 senderId, then the Rpc body as sent
//   0x8A Instantiated u32 ownerId, then the Instantiate body as sent
//   0x8B StreamFrom   u32 ownerId, then the Stream body as sent
// Sender and owner ids are always set by the server from the connection the
// message came in on; a client cannot name another sender.
//
// Compatibility: a server drops a message it does not know as malformed, so a
// client newer than its server loses only the newer requests. Older clients
// take a disconnect reason they do not know as Lost, but refuse a RoomError
// they do not know: new refusals reuse the existing errors.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

using PlayerId = uint32_t;  // 0 is never a player

inline constexpr uint8_t kRoomProtocolVersion = 1;
inline constexpr uint8_t kRoomReliableChannel = 0;
inline constexpr uint8_t kRoomUnreliableChannel = 1;
inline constexpr size_t kRoomChannelCount = 2;
inline constexpr size_t kMaxRoomNameBytes = 64;
inline constexpr size_t kRoomHeaderBytes = 2;
// Rooms a RoomList carries at most; the rest of a crowded lobby is not listed.
inline constexpr size_t kMaxListedRooms = 100;
// Allowed templates a Welcome carries at most.
inline constexpr size_t kMaxAllowedTemplates = 64;

enum class RoomMessage : uint8_t {
    Hello = 0x01,
    ListRooms = 0x02,
    CreateRoom = 0x03,
    JoinRandom = 0x04,
    JoinRoom = 0x05,
    LeaveRoom = 0x06,
    CloseRoom = 0x07,
    Rpc = 0x08,
    Instantiate = 0x09,
    Stream = 0x0A,
    KickPlayer = 0x0B,
    Waiting = 0x0C,
    Welcome = 0x81,
    RoomList = 0x83,
    RoomJoined = 0x84,
    RequestFailed = 0x85,
    PlayerJoined = 0x86,
    PlayerLeft = 0x87,
    LeftRoom = 0x88,
    RpcFrom = 0x89,
    Instantiated = 0x8A,
    StreamFrom = 0x8B,
};

// Who receives a remote call. All is the sender's own business: it runs the
// call locally and sends it to Others.
enum class RpcTarget : uint8_t { Others = 0, Master = 1, All = 2 };
enum class RpcArgKind : uint8_t { None = 0, Text = 1, Bytes = 2 };

enum class RoomError : uint8_t {
    None = 0,
    BadRequest = 1,     // a name or player count the server does not accept
    NameTaken = 2,
    NotFound = 3,
    Full = 4,
    Closed = 5,         // closed, or closed to this player because it was kicked from it
    ServerFull = 6,     // the server's room limit, or the sender's address's, is reached
    AlreadyInRoom = 7,
    NoOpenRoom = 8,     // a random join found nothing to join
};

// The data of an ENet disconnect sent by the server.
enum class RoomDisconnect : uint32_t {
    Normal = 0,
    ProtocolMismatch = 1,
    ServerFull = 2,
    BadHello = 3,
    HelloTimeout = 4,
    ServerClosing = 5,
    // Never sent: the client's own word for a server that stopped answering.
    Lost = 6,
    AddressLimit = 7,  // too many peers from the same address
    TooSlow = 8,       // took its data too slowly: its backlog stayed over the server's cap
};
inline constexpr RoomDisconnect kLastRoomDisconnect = RoomDisconnect::TooSlow;

enum class DecodeError : uint8_t { None, Empty, WrongVersion, UnknownType, Malformed };

template <class Packet>
struct Decoded {
    Packet packet{};
    DecodeError error = DecodeError::None;
    explicit operator bool() const { return error == DecodeError::None; }
};

// 1 to 64 bytes (0 allowed when `mayBeEmpty`), no control characters.
constexpr bool isValidRoomName(std::string_view s, bool mayBeEmpty = false) {
    if (s.size() > kMaxRoomNameBytes || (s.empty() && !mayBeEmpty)) return false;
    for (char c : s) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7f) return false;
    }
    return true;
}

class ByteWriter;
class ByteReader;
void writeRoomHeader(ByteWriter& w, RoomMessage type);
// Reads the version and type; `type` is only meaningful when None comes back.
DecodeError readRoomHeader(ByteReader& r, uint8_t& type);

std::string_view roomErrorName(RoomError e);
std::string_view decodeErrorName(DecodeError e);
std::string_view disconnectName(RoomDisconnect d);

}  // namespace engine
