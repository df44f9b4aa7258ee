/*
 * Converts client messages to and from their wire form: a room header with the message type, then
 * the fields in a fixed order. encodeClientPacket() picks the layout by the variant's type,
 * decodeClientPacket() by the type byte, so a field added on one side must be added at the same
 * place on the other. A message of a known type is decoded through finish(), which refuses it if
 * bytes are left over.
 */
#include "platform/net/rooms/ClientPacket.h"

#include <cassert>
#include <cmath>

#include "platform/core/Overload.h"
#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"

namespace engine {
namespace {

void writeName(ByteWriter& w, std::string_view name, bool mayBeEmpty = false) {
    // A bad name here is a caller's mistake, so it is asserted, not reported. The cast below keeps
    // builds without asserts free of an unused-parameter warning.
    assert(isValidRoomName(name, mayBeEmpty));
    (void)mayBeEmpty;
    w.str8(name);
}

// The name is set even when the result is false, so callers must drop the packet then.
bool readName(ByteReader& r, std::string_view& name, bool mayBeEmpty = false) {
    name = r.str8();
    return r.ok() && isValidRoomName(name, mayBeEmpty);
}

template <class Packet>
Decoded<ClientPacket> finish(ByteReader& r, bool ok, Packet&& p) {
    // The empty packet is a HelloPacket, the variant's first type, so the error must be looked at
    // before the packet.
    if (!ok || !r.atEnd()) return {{}, DecodeError::Malformed};
    return {ClientPacket(std::forward<Packet>(p)), DecodeError::None};
}

}  // namespace

void writeRpcBody(ByteWriter& w, const RpcPacket& p) {
    // RpcTarget::All is not written here; RoomClient turns it into Others and a local call.
    assert(p.target == RpcTarget::Others || p.target == RpcTarget::Master);
    w.u8(static_cast<uint8_t>(p.target));
    writeName(w, p.method);
    w.u8(static_cast<uint8_t>(p.kind));
    // The argument carries no length and runs to the end of the message, so nothing may follow it.
    if (p.kind != RpcArgKind::None) w.bytes(p.argument);
}

bool readRpcBody(ByteReader& r, RpcPacket& p) {
    uint8_t target = r.u8();
    if (!readName(r, p.method)) return false;
    uint8_t kind = r.u8();
    // Checked while still plain bytes, before the casts below could make enum values with no name.
    if (!r.ok() || target > static_cast<uint8_t>(RpcTarget::Master) || kind > static_cast<uint8_t>(RpcArgKind::Bytes))
        return false;
    p.target = static_cast<RpcTarget>(target);
    p.kind = static_cast<RpcArgKind>(kind);
    p.argument = r.rest();
    // rest() has taken all that was left, so finish() would not notice stray bytes after a call of
    // kind None; they are caught here.
    return p.kind != RpcArgKind::None || p.argument.empty();
}

void writeInstantiateBody(ByteWriter& w, const InstantiatePacket& p) {
    w.u32(p.objectId);
    writeName(w, p.templateName);
    for (float v : p.pose.position) w.f32(v);
    for (float v : p.pose.rotation) w.f32(v);
}

bool readInstantiateBody(ByteReader& r, InstantiatePacket& p) {
    p.objectId = r.u32();
    if (!readName(r, p.templateName)) return false;
    bool finite = true;
    // &= does not cut the loop short: all the floats are read, and a single NaN or infinity
    // refuses the packet.
    for (float& v : p.pose.position) finite &= std::isfinite(v = r.f32());
    for (float& v : p.pose.rotation) finite &= std::isfinite(v = r.f32());
    return r.ok() && finite;
}

void writeStreamBody(ByteWriter& w, const StreamPacket& p) {
    w.u32(p.objectId);
    w.bytes(p.values);
}

bool readStreamBody(ByteReader& r, StreamPacket& p) {
    p.objectId = r.u32();
    p.values = r.rest();
    return r.ok() && validStreamValues(p.values);
}

// Walks the length prefixes without copying. Values of 3 and 0 bytes take 4 + 3 + 4 = 11 bytes; no
// bytes at all is also valid.
bool validStreamValues(std::span<const uint8_t> values) {
    ByteReader r(values);
    while (r.remaining() > 0) r.take(r.u32());
    return r.ok();
}

void encodeClientPacket(const ClientPacket& packet, std::vector<uint8_t>& out) {
    // Keeps the capacity, so a buffer used again and again stops allocating.
    out.clear();
    ByteWriter w(out);
    std::visit(Overload{
                   [&](const HelloPacket& p) {
                       writeRoomHeader(w, RoomMessage::Hello);
                       writeName(w, p.applicationId);
                       writeName(w, p.gameVersion);
                   },
                   [&](const ListRoomsPacket&) { writeRoomHeader(w, RoomMessage::ListRooms); },
                   [&](const CreateRoomPacket& p) {
                       writeRoomHeader(w, RoomMessage::CreateRoom);
                       writeName(w, p.name, true);
                       w.u8(p.maxPlayers);
                   },
                   [&](const JoinRandomPacket& p) {
                       writeRoomHeader(w, RoomMessage::JoinRandom);
                       w.u8(p.createIfNone ? 1 : 0);
                   },
                   [&](const JoinRoomPacket& p) {
                       writeRoomHeader(w, RoomMessage::JoinRoom);
                       writeName(w, p.name);
                   },
                   [&](const LeaveRoomPacket&) { writeRoomHeader(w, RoomMessage::LeaveRoom); },
                   [&](const CloseRoomPacket&) { writeRoomHeader(w, RoomMessage::CloseRoom); },
                   [&](const RpcPacket& p) {
                       writeRoomHeader(w, RoomMessage::Rpc);
                       writeRpcBody(w, p);
                   },
                   [&](const InstantiatePacket& p) {
                       writeRoomHeader(w, RoomMessage::Instantiate);
                       writeInstantiateBody(w, p);
                   },
                   [&](const StreamPacket& p) {
                       writeRoomHeader(w, RoomMessage::Stream);
                       writeStreamBody(w, p);
                   },
                   [&](const KickPlayerPacket& p) {
                       writeRoomHeader(w, RoomMessage::KickPlayer);
                       w.u32(p.player);
                   },
                   [&](const WaitingPacket&) { writeRoomHeader(w, RoomMessage::Waiting); },
               },
               packet);
}

Decoded<ClientPacket> decodeClientPacket(std::span<const uint8_t> data) {
    ByteReader r(data);
    uint8_t type = 0;
    if (DecodeError e = readRoomHeader(r, type); e != DecodeError::None) return {{}, e};
    switch (static_cast<RoomMessage>(type)) {
        case RoomMessage::Hello: {
            HelloPacket p;
            bool ok = readName(r, p.applicationId) && readName(r, p.gameVersion);
            return finish(r, ok, p);
        }
        case RoomMessage::ListRooms: return finish(r, true, ListRoomsPacket{});
        case RoomMessage::CreateRoom: {
            CreateRoomPacket p;
            bool ok = readName(r, p.name, true);
            p.maxPlayers = r.u8();
            return finish(r, ok, p);
        }
        case RoomMessage::JoinRandom: {
            uint8_t mode = r.u8();
            // A mode of 2 or more is malformed, not taken as true.
            return finish(r, mode <= 1, JoinRandomPacket{mode == 1});
        }
        case RoomMessage::JoinRoom: {
            JoinRoomPacket p;
            bool ok = readName(r, p.name);
            return finish(r, ok, p);
        }
        case RoomMessage::LeaveRoom: return finish(r, true, LeaveRoomPacket{});
        case RoomMessage::CloseRoom: return finish(r, true, CloseRoomPacket{});
        case RoomMessage::Rpc: {
            RpcPacket p;
            bool ok = readRpcBody(r, p);
            return finish(r, ok, p);
        }
        case RoomMessage::Instantiate: {
            InstantiatePacket p;
            bool ok = readInstantiateBody(r, p);
            return finish(r, ok, p);
        }
        case RoomMessage::Stream: {
            StreamPacket p;
            bool ok = readStreamBody(r, p);
            return finish(r, ok, p);
        }
        case RoomMessage::KickPlayer: {
            KickPlayerPacket p{r.u32()};
            // Player 0 is refused as a target to kick.
            return finish(r, r.ok() && p.player != 0, p);
        }
        case RoomMessage::Waiting: return finish(r, true, WaitingPacket{});
        // Told apart from Malformed, so the caller can see that the type itself was not known.
        default: return {{}, DecodeError::UnknownType};
    }
}

}  // namespace engine
