#pragma once
// The room server's limits and allow-lists, read from its JSON settings file.
// A missing file, a wrong type or a value out of range is logged and replaced
// by the default, so the server always starts with something sound.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rooms {

struct RoomServerSettings {
    uint32_t maxPeers = 4000;              // one ENet host (service thread) cannot address more than 4095
    uint32_t maxRooms = 2000;
    uint8_t maxPlayersPerRoom = 2;
    uint32_t maxMessageBytes = 64 * 1024;  // a whole message, after reassembly
    uint32_t messagesPerSecond = 120;      // per peer, sustained
    uint32_t messageBurst = 240;           // per peer, at once
    uint32_t peerTimeoutMs = 5000;         // a silent peer is dropped after this
    uint32_t helloTimeoutMs = 5000;        // a peer must introduce itself within this
    uint32_t maxObjectsPerPlayer = 16;
    uint32_t statsIntervalSeconds = 60;
    // What the server holds for one peer that has not taken it yet. Past half
    // of it unreliable updates are no longer queued for that peer; a peer over
    // it for longer than the grace, or ever over twice it, is cut off.
    uint32_t maxQueuedBytesPerPeer = 512 * 1024;
    uint32_t slowPeerGraceMs = 2000;
    uint32_t maxPeersPerAddress = 32;      // one IPv4 address, any ports
    uint32_t maxRoomsPerAddress = 16;      // rooms whose master comes from one address
    // Quick matches join only rooms whose master sent something this recently.
    uint32_t activeMasterMs = 5000;
    // A player alone in its room who sends nothing for this long is sent back to the lobby.
    uint32_t idleWaitingRoomMs = 120'000;
    std::vector<std::string> allowedTemplates{"PreSyncServer", "PreSyncClient"};
    std::vector<std::string> applicationIds;  // empty: any application id
};

RoomServerSettings loadRoomServerSettings(const std::filesystem::path& file);
// The same from JSON text; `origin` names the source in log lines.
RoomServerSettings parseRoomServerSettings(const std::string& json, const std::string& origin);

}  // namespace rooms
