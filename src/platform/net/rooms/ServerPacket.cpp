/*
 * Turns server messages into bytes and back. decodeServerPacket reads the header and picks a
 * decoder by type; that decoder reads the fields in the order its encoder wrote them, and finish()
 * gives the verdict. Lists are checked once and then kept as a view of their bytes, so the
 * received buffer must outlive the packet. The encoders begin with start(), which replaces the
 * buffer's contents with a new header. A change to a field or its order has to be made in both the
 * encoder and the decoder.
 */
#include "platform/net/rooms/ServerPacket.h"

#include <cassert>

#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"

namespace engine {
namespace {

std::string_view readTemplateName(ByteReader& r) { return r.str8(); }
PlayerId readPlayerId(ByteReader& r) { return r.u32(); }
// Only reads; the counts and the name are judged afterwards by validRoomInfo.
RoomInfo readRoomInfo(ByteReader& r) {
    RoomInfo info;
    info.name = r.str8();
    info.players = r.u8();
    info.maxPlayers = r.u8();
    info.open = r.u8() != 0;
    return info;
}

bool validName(std::string_view n) { return isValidRoomName(n); }
bool validPlayerId(PlayerId id) { return id != 0; }
bool validRoomInfo(const RoomInfo& i) { return isValidRoomName(i.name) && i.players <= i.maxPlayers; }

// Lists always end their packet: checks `count` valid entries filling the
// rest exactly and returns a list over those bytes.
template <class Entry, class Valid>
bool readTrailingList(ByteReader& r, size_t count, Entry (*read)(ByteReader&), Valid valid, PacketList<Entry>& list) {
    // rest() also moves r past the list, which finish() relies on when it asks for r.atEnd(). The
    // separate scan reader checks the entries, while the list keeps the bytes and the read
    // function to decode them later.
    std::span<const uint8_t> bytes = r.rest();
    ByteReader scan(bytes);
    for (size_t i = 0; i < count; ++i)
        if (!valid(read(scan))) return false;
    // Bytes left over mean the count was wrong: 2 player ids must be followed by exactly 8 bytes,
    // and 9 fail. A count of 0 passes only when nothing follows.
    if (!scan.atEnd()) return false;
    list = PacketList<Entry>(bytes, count, read);
    return r.ok();
}

template <class Packet>
Decoded<ServerPacket> finish(ByteReader& r, bool ok, Packet&& p) {
    // Reads are not checked one by one in the decoders, so a short packet is caught here through
    // r.ok(). Trailing bytes are refused as well, which means a message cannot gain a field
    // without its decoder changing too.
    if (!ok || !r.ok() || !r.atEnd()) return {{}, DecodeError::Malformed};
    return {ServerPacket(std::forward<Packet>(p)), DecodeError::None};
}

Decoded<ServerPacket> decodeWelcome(ByteReader& r) {
    WelcomePacket p;
    p.self = r.u32();
    p.maxMessageBytes = r.u32();
    p.maxPlayers = r.u8();
    size_t count = r.u8();
    // The order matters: r.ok() comes first so that a count from a failed read never reaches the
    // list check.
    bool ok = r.ok() && p.self != 0 && readTrailingList(r, count, &readTemplateName, validName, p.allowedTemplates);
    return finish(r, ok, std::move(p));
}

Decoded<ServerPacket> decodeRoomList(ByteReader& r) {
    RoomListPacket p;
    size_t count = r.u16();
    bool ok = r.ok() && readTrailingList(r, count, &readRoomInfo, validRoomInfo, p.rooms);
    return finish(r, ok, std::move(p));
}

Decoded<ServerPacket> decodeRoomJoined(ByteReader& r) {
    RoomJoinedPacket p;
    p.room.name = r.str8();
    p.created = r.u8() != 0;
    p.room.maxPlayers = r.u8();
    p.room.open = r.u8() != 0;
    p.master = r.u32();
    size_t count = r.u8();
    // The packet carries no separate player count; the length of the id list is the count, and the
    // cast loses nothing because it was read from one byte.
    p.room.players = static_cast<uint8_t>(count);
    // With maxPlayers 4, lists of 1 to 4 ids pass, while 0 or 5 make the packet malformed.
    bool ok = r.ok() && isValidRoomName(p.room.name) && count >= 1 && count <= p.room.maxPlayers &&
              readTrailingList(r, count, &readPlayerId, validPlayerId, p.players);
    return finish(r, ok, std::move(p));
}

Decoded<ServerPacket> decodeRequestFailed(ByteReader& r) {
    uint8_t request = r.u8();
    uint8_t error = r.u8();
    // The raw bytes are compared before they are used as enum values, so a request other than
    // these three is refused.
    bool knownRequest = request == static_cast<uint8_t>(RoomMessage::CreateRoom) ||
                        request == static_cast<uint8_t>(RoomMessage::JoinRandom) ||
                        request == static_cast<uint8_t>(RoomMessage::JoinRoom);
    // An error code above NoOpenRoom counts as malformed, so an enumerator added after it needs
    // this bound moved.
    bool ok = knownRequest && error > 0 && error <= static_cast<uint8_t>(RoomError::NoOpenRoom);
    return finish(r, ok, RequestFailedPacket{static_cast<RoomMessage>(request), static_cast<RoomError>(error)});
}

// Reads what encodeRelayed wrote: the sender's id, then the client's body. A sender of 0 skips the
// body, and finish() then reports the packet as malformed.
Decoded<ServerPacket> decodeRelayedBody(RoomMessage type, ByteReader& r) {
    PlayerId from = r.u32();
    bool ok = from != 0;
    switch (type) {
        case RoomMessage::RpcFrom: {
            RpcFromPacket p{from, {}};
            ok = ok && readRpcBody(r, p.call);
            return finish(r, ok, p);
        }
        case RoomMessage::Instantiated: {
            InstantiatedPacket p{from, {}};
            ok = ok && readInstantiateBody(r, p.object);
            return finish(r, ok, p);
        }
        // Only StreamFrom gets here, since decodeServerPacket passes just three types; a fourth
        // relayed type needs its own case.
        default: {
            StreamFromPacket p{from, {}};
            ok = ok && readStreamBody(r, p.update);
            return finish(r, ok, p);
        }
    }
}

}  // namespace

Decoded<ServerPacket> decodeServerPacket(std::span<const uint8_t> data) {
    ByteReader r(data);
    uint8_t type = 0;
    if (DecodeError e = readRoomHeader(r, type); e != DecodeError::None) return {{}, e};
    switch (static_cast<RoomMessage>(type)) {
        case RoomMessage::Welcome: return decodeWelcome(r);
        case RoomMessage::RoomList: return decodeRoomList(r);
        case RoomMessage::RoomJoined: return decodeRoomJoined(r);
        case RoomMessage::RequestFailed: return decodeRequestFailed(r);
        case RoomMessage::PlayerJoined: {
            // A missing id needs no check of its own, because finish() tests the reader after this
            // read.
            PlayerJoinedPacket p{r.u32()};
            return finish(r, p.player != 0, p);
        }
        case RoomMessage::PlayerLeft: {
            PlayerLeftPacket p;
            p.player = r.u32();
            p.master = r.u32();
            return finish(r, p.player != 0, p);
        }
        case RoomMessage::LeftRoom: return finish(r, true, LeftRoomPacket{});
        case RoomMessage::RpcFrom:
        case RoomMessage::Instantiated:
        case RoomMessage::StreamFrom: return decodeRelayedBody(static_cast<RoomMessage>(type), r);
        // A valid header with a type not handled above is reported apart from a malformed body.
        default: return {{}, DecodeError::UnknownType};
    }
}

namespace {

// The returned writer appends to `out`, so the caller's fields land right behind the header.
// Nothing passed to an encoder may view `out` itself, because it is cleared before the fields are
// written.
ByteWriter start(std::vector<uint8_t>& out, RoomMessage type) {
    out.clear();
    ByteWriter w(out);
    writeRoomHeader(w, type);
    return w;
}

}  // namespace

void encodeWelcome(PlayerId self, uint32_t maxMessageBytes, uint8_t maxPlayers,
                   std::span<const std::string_view> allowedTemplates, std::vector<uint8_t>& out) {
    // The length is sent in one byte, where 256 would become 0, so the list has to be bounded.
    assert(allowedTemplates.size() <= kMaxAllowedTemplates);
    ByteWriter w = start(out, RoomMessage::Welcome);
    w.u32(self);
    w.u32(maxMessageBytes);
    w.u8(maxPlayers);
    w.u8(static_cast<uint8_t>(allowedTemplates.size()));
    for (std::string_view t : allowedTemplates) w.str8(t);
}

void encodeRoomList(std::span<const RoomInfo> rooms, std::vector<uint8_t>& out) {
    assert(rooms.size() <= kMaxListedRooms);
    ByteWriter w = start(out, RoomMessage::RoomList);
    w.u16(static_cast<uint16_t>(rooms.size()));
    for (const RoomInfo& room : rooms) {
        w.str8(room.name);
        w.u8(room.players);
        w.u8(room.maxPlayers);
        w.u8(room.open ? 1 : 0);
    }
}

// room.players is ignored: the count comes from `players`, and the decoder fills room.players from
// it. The list must hold between 1 and room.maxPlayers nonzero ids, or decodeRoomJoined refuses
// the packet.
void encodeRoomJoined(const RoomInfo& room, bool created, PlayerId master, std::span<const PlayerId> players,
                      std::vector<uint8_t>& out) {
    ByteWriter w = start(out, RoomMessage::RoomJoined);
    w.str8(room.name);
    w.u8(created ? 1 : 0);
    w.u8(room.maxPlayers);
    w.u8(room.open ? 1 : 0);
    w.u32(master);
    w.u8(static_cast<uint8_t>(players.size()));
    for (PlayerId id : players) w.u32(id);
}

// The request must be CreateRoom, JoinRandom or JoinRoom and the error a real one, otherwise the
// decoder rejects the packet.
void encodeRequestFailed(RoomMessage request, RoomError error, std::vector<uint8_t>& out) {
    ByteWriter w = start(out, RoomMessage::RequestFailed);
    w.u8(static_cast<uint8_t>(request));
    w.u8(static_cast<uint8_t>(error));
}

void encodePlayerJoined(PlayerId player, std::vector<uint8_t>& out) {
    ByteWriter w = start(out, RoomMessage::PlayerJoined);
    w.u32(player);
}

void encodePlayerLeft(PlayerId player, PlayerId master, std::vector<uint8_t>& out) {
    ByteWriter w = start(out, RoomMessage::PlayerLeft);
    w.u32(player);
    w.u32(master);
}

// The header is the whole message, so the writer is dropped at once.
void encodeLeftRoom(std::vector<uint8_t>& out) { start(out, RoomMessage::LeftRoom); }

void encodeRelayed(RoomMessage type, PlayerId from, std::span<const uint8_t> clientBody, std::vector<uint8_t>& out) {
    assert(type == RoomMessage::RpcFrom || type == RoomMessage::Instantiated || type == RoomMessage::StreamFrom);
    ByteWriter w = start(out, type);
    w.u32(from);
    w.bytes(clientBody);
}

}  // namespace engine
