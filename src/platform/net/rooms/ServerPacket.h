#pragma once
// Messages the room server sends to a client: the server's encoders and the
// client's decoder. Decoded packets are views into the received buffer.
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/net/rooms/ClientPacket.h"
#include "platform/net/rooms/PacketList.h"
#include "platform/net/rooms/RoomProtocol.h"

namespace engine {

struct RoomInfo {
    std::string_view name;
    uint8_t players = 0;
    uint8_t maxPlayers = 0;
    bool open = false;
};

struct WelcomePacket {
    PlayerId self = 0;
    uint32_t maxMessageBytes = 0;
    uint8_t maxPlayers = 0;
    PacketList<std::string_view> allowedTemplates;
};
struct RoomListPacket {
    PacketList<RoomInfo> rooms;
};
struct RoomJoinedPacket {
    RoomInfo room;
    bool created = false;
    PlayerId master = 0;
    PacketList<PlayerId> players;
};
struct RequestFailedPacket {
    RoomMessage request = RoomMessage::JoinRandom;  // CreateRoom, JoinRandom or JoinRoom
    RoomError error = RoomError::None;
};
struct PlayerJoinedPacket {
    PlayerId player = 0;
};
struct PlayerLeftPacket {
    PlayerId player = 0;
    PlayerId master = 0;  // after the departure
};
struct LeftRoomPacket {};
struct RpcFromPacket {
    PlayerId sender = 0;
    RpcPacket call;
};
struct InstantiatedPacket {
    PlayerId owner = 0;
    InstantiatePacket object;
};
struct StreamFromPacket {
    PlayerId owner = 0;
    StreamPacket update;
};

using ServerPacket = std::variant<WelcomePacket, RoomListPacket, RoomJoinedPacket, RequestFailedPacket,
                                  PlayerJoinedPacket, PlayerLeftPacket, LeftRoomPacket, RpcFromPacket,
                                  InstantiatedPacket, StreamFromPacket>;

Decoded<ServerPacket> decodeServerPacket(std::span<const uint8_t> data);

// Encoders: each replaces `out` with one packet.
void encodeWelcome(PlayerId self, uint32_t maxMessageBytes, uint8_t maxPlayers,
                   std::span<const std::string_view> allowedTemplates, std::vector<uint8_t>& out);
void encodeRoomList(std::span<const RoomInfo> rooms, std::vector<uint8_t>& out);
void encodeRoomJoined(const RoomInfo& room, bool created, PlayerId master, std::span<const PlayerId> players,
                      std::vector<uint8_t>& out);
void encodeRequestFailed(RoomMessage request, RoomError error, std::vector<uint8_t>& out);
void encodePlayerJoined(PlayerId player, std::vector<uint8_t>& out);
void encodePlayerLeft(PlayerId player, PlayerId master, std::vector<uint8_t>& out);
void encodeLeftRoom(std::vector<uint8_t>& out);
// RpcFrom, Instantiated or StreamFrom: the client's packet body (everything
// after its header, already validated) behind the id the server vouches for.
void encodeRelayed(RoomMessage type, PlayerId from, std::span<const uint8_t> clientBody, std::vector<uint8_t>& out);

}  // namespace engine
