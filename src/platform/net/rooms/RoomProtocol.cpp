/*
 * Frames room packets and turns the protocol's codes into log text. A header is two bytes, version
 * then type; the reader hands the type back as a raw byte, so a type the enum doesn't list still
 * passes here and is left to the caller to reject. The name functions return views of string
 * literals, which stay valid for the whole run.
 */
#include "platform/net/rooms/RoomProtocol.h"

#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"

namespace engine {

void writeRoomHeader(ByteWriter& w, RoomMessage type) {
    w.u8(kRoomProtocolVersion);
    w.u8(static_cast<uint8_t>(type));
}

DecodeError readRoomHeader(ByteReader& r, uint8_t& type) {
    if (r.remaining() == 0) return DecodeError::Empty;
    uint8_t version = r.u8();
    // Both bytes are read before either is judged, so a one-byte packet is Malformed even when its
    // version is wrong, and WrongVersion implies a complete header.
    type = r.u8();
    if (!r.ok()) return DecodeError::Malformed;
    return version == kRoomProtocolVersion ? DecodeError::None : DecodeError::WrongVersion;
}

std::string_view roomErrorName(RoomError e) {
    switch (e) {
        case RoomError::None: return "none";
        case RoomError::BadRequest: return "bad request";
        case RoomError::NameTaken: return "name taken";
        case RoomError::NotFound: return "not found";
        case RoomError::Full: return "full";
        case RoomError::Closed: return "closed";
        case RoomError::ServerFull: return "server full";
        case RoomError::AlreadyInRoom: return "already in a room";
        case RoomError::NoOpenRoom: return "no open room";
    }
    // Reached by a number outside the enum, which a cast from a received byte can produce.
    return "unknown";
}

std::string_view decodeErrorName(DecodeError e) {
    switch (e) {
        case DecodeError::None: return "none";
        case DecodeError::Empty: return "empty";
        case DecodeError::WrongVersion: return "wrong protocol version";
        case DecodeError::UnknownType: return "unknown message type";
        case DecodeError::Malformed: return "malformed";
    }
    return "unknown";
}

std::string_view disconnectName(RoomDisconnect d) {
    switch (d) {
        case RoomDisconnect::Normal: return "closed";
        case RoomDisconnect::ProtocolMismatch: return "protocol version refused";
        case RoomDisconnect::ServerFull: return "server full";
        case RoomDisconnect::BadHello: return "introduction refused";
        case RoomDisconnect::HelloTimeout: return "introduction too late";
        case RoomDisconnect::ServerClosing: return "server shutting down";
        case RoomDisconnect::Lost: return "no answer from the server";
        case RoomDisconnect::AddressLimit: return "too many players from one address";
        case RoomDisconnect::TooSlow: return "too slow to take its data";
    }
    // As above, for a disconnect code with no enumerator.
    return "unknown";
}

}  // namespace engine
