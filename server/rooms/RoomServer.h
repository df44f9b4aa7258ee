#pragma once
// The real-time room server: one ENet host, many independent rooms. Every
// packet is size-checked, rate-checked and decoded before anything acts on
// it; what fails is dropped, counted and logged, and never reaches another
// player. Sender and owner ids on relayed messages come from the connection.
//
// Threading: run() (or serviceOnce()) owns the host on the calling thread;
// requestStop() and counts() may be called from any thread (and requestStop
// from a signal handler). Every deadline of its own (introductions, rates,
// backlogs, idle rooms) is read from `clock` on that thread; ENet keeps its
// own time for retransmits and peer timeouts.
#include <enet/enet.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "AddressLimits.h"
#include "RoomDirectory.h"
#include "RoomServerSettings.h"
#include "SendQueues.h"
#include "ServerCounts.h"
#include "TokenBucket.h"
#include "platform/net/rooms/ClientPacket.h"
#include "platform/net/rooms/RoomClock.h"
#include "platform/net/rooms/RoomEndpoint.h"

namespace rooms {

class RoomServer {
public:
    explicit RoomServer(RoomServerSettings settings, engine::RoomClock clock = engine::steadyRoomClock());
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // Binds the socket; false (logged) when the address cannot be used.
    bool listen(const engine::RoomEndpoint& at);
    uint16_t port() const { return port_; }
    // Serves until requestStop(), then tells every peer and flushes.
    void run();
    // One round: what has arrived, then the server's own deadlines. run() is
    // this in a loop; a test may call it instead, on one thread with its players.
    void serviceOnce(int waitMs);
    void requestStop() { stop_.store(true); }
    ServerCounts counts() const { return counters_.snapshot(); }

private:
    struct Peer {
        ENetPeer* peer = nullptr;
        PlayerId id = 0;
        std::string address;
        uint32_t host = 0;  // IPv4, as ENet holds it
        bool greeted = false;
        std::string lobby;
        Room* room = nullptr;
        int64_t connectedMs = 0;
        int64_t lastMessageMs = 0;
        std::optional<int64_t> overCapSinceMs;
        TokenBucket allowance;
        uint64_t drops = 0;
        bool closing = false;  // disconnect requested; its packets are ignored
        bool cutOff = false;   // nothing more is queued for it; it goes at the end of the event
    };

    void shutDown();
    void handle(const ENetEvent& e);
    void onConnect(ENetPeer* peer, uint32_t data);
    void onDisconnect(ENetPeer* peer);
    // Takes the peer out of its room and the books; the Peer is gone afterwards.
    void forget(Peer& p);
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
    void onKickPlayer(Peer& p, const engine::KickPlayerPacket& m);

    Room* createRoomFor(Peer& p, std::string_view name, uint8_t maxPlayers, engine::RoomMessage request);
    void enter(Peer& p, Room& room, bool created);
    void leave(Peer& p, bool tellLeaver);
    void fail(Peer& p, engine::RoomMessage request, engine::RoomError error);
    // Counts a dropped packet and logs the 1st, 2nd, 4th, 8th... of each peer.
    void drop(Peer& p, std::atomic<uint64_t>& counter, std::string_view why);
    void housekeeping(int64_t nowMs);
    void checkBacklog(Peer& p, int64_t nowMs);
    void expireIdleWaiting(Peer& p, int64_t nowMs);
    void logStats() const;

    // A quick match's room for `p`: the oldest open one whose master is live
    // and sending, or, when `anyLive`, one whose master is at least live.
    Room* quickMatchFor(const Peer& p, bool anyLive);
    bool isLive(const Peer& master) const;

    void close(Peer& p, engine::RoomDisconnect why);
    // Marks a peer whose backlog is over its limit; it is dropped by dropCutOffs().
    void cutOff(Peer& p);
    void dropCutOffs();
    void send(Peer& to, const std::vector<uint8_t>& bytes);
    // To every player of the room except `except` (0: everyone).
    void sendToRoom(const Room& room, PlayerId except, const std::vector<uint8_t>& bytes, uint8_t channel,
                    bool reliable);
    // Queues one message for one peer; false when it was not queued.
    bool queue(Peer& to, const std::vector<uint8_t>& bytes, uint8_t channel, bool reliable);
    size_t queuedFor(const Peer& p) const;
    // After a master's departure the room counts against its new master's address.
    void moveRoomToNewMaster(Room& room);
    Peer* peerOf(PlayerId id);
    bool templateAllowed(std::string_view name) const;

    RoomServerSettings settings_;
    engine::RoomClock clock_;
    ENetHost* host_ = nullptr;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    RoomDirectory rooms_;
    std::unordered_map<PlayerId, std::unique_ptr<Peer>> peers_;
    PlayerId nextId_ = 1;
    ServerCounters counters_;
    SendQueues queues_{counters_.queuedBytes, counters_.queuePeakBytes};
    AddressLimits addresses_;
    std::vector<PlayerId> cutOffs_;
    std::vector<uint8_t> out_;
    std::vector<engine::RoomInfo> listScratch_;
    std::vector<std::string_view> templateViews_;
    int64_t nextHousekeepingMs_ = 0;
    int64_t nextStatsMs_ = 0;
};

}  // namespace rooms
