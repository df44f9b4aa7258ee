#pragma once
// The real-time room server: one ENet host, many independent rooms. Every
// packet is size-checked, rate-checked and decoded before anything acts on
// it; what fails is dropped, counted and logged, and never reaches another
// player. Sender and owner ids on relayed messages come from the connection.
//
// Threading: run() owns the host on the calling thread; requestStop() and
// counts() may be called from any thread (and requestStop from a signal handler).
#include <enet/enet.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "RoomDirectory.h"
#include "RoomServerSettings.h"
#include "ServerCounts.h"
#include "TokenBucket.h"
#include "platform/net/rooms/ClientPacket.h"
#include "platform/net/rooms/RoomEndpoint.h"

namespace rooms {

class RoomServer {
public:
    explicit RoomServer(RoomServerSettings settings);
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // Binds the socket; false (logged) when the address cannot be used.
    bool listen(const engine::RoomEndpoint& at);
    uint16_t port() const { return port_; }
    // Serves until requestStop(), then tells every peer and flushes.
    void run();
    void requestStop() { stop_.store(true); }
    ServerCounts counts() const { return counters_.snapshot(); }

private:
    struct Peer {
        ENetPeer* peer = nullptr;
        PlayerId id = 0;
        std::string address;
        bool greeted = false;
        std::string lobby;
        Room* room = nullptr;
        int64_t connectedMs = 0;
        TokenBucket allowance;
        uint64_t drops = 0;
        bool closing = false;  // disconnect requested; its packets are ignored
    };

    void handle(const ENetEvent& e);
    void onConnect(ENetPeer* peer, uint32_t data);
    void onDisconnect(ENetPeer* peer);
    void onReceive(Peer& p, const ENetPacket& packet, uint8_t channel);
    void dispatch(Peer& p, const engine::ClientPacket& packet, std::span<const uint8_t> body, uint8_t channel,
                  bool reliable);
    void onHello(Peer& p, const engine::HelloPacket& m);
    void onListRooms(Peer& p);
    void onCreateRoom(Peer& p, const engine::CreateRoomPacket& m);
    void onJoinRandom(Peer& p, const engine::JoinRandomPacket& m);
    void onJoinRoom(Peer& p, const engine::JoinRoomPacket& m);
    void onCloseRoom(Peer& p);
    void onRpc(Peer& p, const engine::RpcPacket& m, std::span<const uint8_t> body);
    void onInstantiate(Peer& p, const engine::InstantiatePacket& m, std::span<const uint8_t> body);
    void onStream(Peer& p, const engine::StreamPacket& m, std::span<const uint8_t> body, uint8_t channel,
                  bool reliable);

    Room* createRoomFor(Peer& p, std::string_view name, uint8_t maxPlayers, engine::RoomMessage request);
    void enter(Peer& p, Room& room, bool created);
    void leave(Peer& p, bool tellLeaver);
    void fail(Peer& p, engine::RoomMessage request, engine::RoomError error);
    // Counts a dropped packet and logs the 1st, 2nd, 4th, 8th... of each peer.
    void drop(Peer& p, std::atomic<uint64_t>& counter, std::string_view why);
    void housekeeping(int64_t nowMs);
    void logStats() const;

    void close(Peer& p, engine::RoomDisconnect why);
    void send(Peer& to, const std::vector<uint8_t>& bytes);
    // To every player of the room except `except` (0: everyone).
    void sendToRoom(const Room& room, PlayerId except, const std::vector<uint8_t>& bytes, uint8_t channel,
                    bool reliable);
    Peer* peerOf(PlayerId id);
    bool templateAllowed(std::string_view name) const;

    RoomServerSettings settings_;
    ENetHost* host_ = nullptr;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    RoomDirectory rooms_;
    std::unordered_map<PlayerId, std::unique_ptr<Peer>> peers_;
    PlayerId nextId_ = 1;
    ServerCounters counters_;
    std::vector<uint8_t> out_;
    std::vector<engine::RoomInfo> listScratch_;
    std::vector<std::string_view> templateViews_;
    int64_t nextHousekeepingMs_ = 0;
    int64_t nextStatsMs_ = 0;
};

}  // namespace rooms
