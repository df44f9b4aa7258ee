#pragma once
// The real-time room server: one ENet host, many independent rooms. Every
// packet is size-checked, rate-checked and decoded before anything acts on
// it; what fails is dropped, counted and logged, and never reaches another
// player. Sender and owner ids on relayed messages come from the connection.
//
// Threading: the port is served by one or more service threads, each with an
// ENet host and socket of its own; the kernel spreads the players over the
// sockets by their address and port. Each thread sends, receives and
// acknowledges for its own players on its own; the rooms and players
// themselves are changed under one lock, which a thread holds only while it
// acts on one message. A message for a player of another thread waits in
// that thread's outbox and wakes it. run() serves with the calling thread
// and starts the others; serviceOnce() serves every host once on the calling
// thread. requestStop() and counts() may be called from any thread (and
// requestStop from a signal handler). Every deadline of its own
// (introductions, rates, backlogs, idle rooms) is read from `clock`; ENet
// keeps its own time for retransmits and peer timeouts.
#include <enet/enet.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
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

    // Binds one socket for each service thread; false (logged) when the address cannot be used.
    bool listen(const engine::RoomEndpoint& at, unsigned serviceThreads = 1);
    uint16_t port() const { return port_; }
    // Serves until requestStop(), then tells every peer and flushes.
    void run();
    // One round of every host: what has arrived, then the server's own
    // deadlines. run() is this in a loop on each service thread; a test may
    // call it instead, on one thread with its players.
    void serviceOnce(int waitMs);
    void requestStop() { stop_.store(true); }
    ServerCounts counts() const { return counters_.snapshot(); }

private:
    // A message made for a player of another service thread, not yet handed to ENet.
    struct Outgoing {
        PlayerId to;
        ENetPeer* peer;
        uint8_t channel;
        ENetPacket* packet;
    };
    // One socket and ENet host with the players the kernel hands it.
    struct Service {
        ENetHost* host = nullptr;
        size_t firstSlot = 0;  // its peers' queues in queues_
        int wake = -1;         // an eventfd: something waits in `outbox`
        std::vector<Outgoing> outbox;
        std::vector<PlayerId> cutOffs;
        // Others that this one's thread gave work, woken once it lets go of the lock.
        std::vector<Service*> toWake;
        size_t peers = 0;
        int64_t nextHousekeepingMs = 0;
    };
    struct Peer {
        Service* service = nullptr;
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

    bool openServices(const ENetAddress& address, unsigned count);
    // Holds the lock for a thread acting for `s`'s players.
    std::unique_lock<std::mutex> actFor(Service& s);
    void serve(Service& s, int waitMs);
    void waitForWork(Service& s, int waitMs);
    void serveUntilStopped(Service& s);
    void shutDown(Service& s);
    // Hands what other threads queued for `s`'s players to ENet, in the order they queued it.
    void deliverOutbox(Service& s);
    // Asks for `s` to be woken when the acting thread lets go of the lock.
    void wakeLater(Service& s);
    void wakeOthers(Service& s);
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
    void housekeeping(Service& s, int64_t nowMs);
    void checkBacklog(Peer& p, int64_t nowMs);
    void expireIdleWaiting(Peer& p, int64_t nowMs);
    void logStats() const;

    // A quick match's room for `p`: the oldest open one whose master is live
    // and sending, or, when `anyLive`, one whose master is at least live.
    Room* quickMatchFor(const Peer& p, bool anyLive);
    bool isLive(const Peer& master) const;

    void close(Peer& p, engine::RoomDisconnect why);
    // Marks a peer whose backlog is over its limit; it is dropped by dropCutOffs() on its own thread.
    void cutOff(Peer& p);
    void dropCutOffs(Service& s);
    void send(Peer& to, const std::vector<uint8_t>& bytes);
    // To every player of the room except `except` (0: everyone).
    void sendToRoom(const Room& room, PlayerId except, const std::vector<uint8_t>& bytes, uint8_t channel,
                    bool reliable);
    // Queues one message for one peer; false when it was not queued.
    bool queue(Peer& to, const std::vector<uint8_t>& bytes, uint8_t channel, bool reliable);
    size_t queuedFor(const Peer& p) const;
    size_t slotOf(const Peer& p) const;
    // After a master's departure the room counts against its new master's address.
    void moveRoomToNewMaster(Room& room);
    Peer* peerOf(PlayerId id);
    bool templateAllowed(std::string_view name) const;

    RoomServerSettings settings_;
    engine::RoomClock clock_;
    std::vector<std::unique_ptr<Service>> services_;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    // Guards everything below but the atomic counters, and every Peer and Room.
    std::mutex state_;
    Service* serving_ = nullptr;  // the one whose thread holds state_
    RoomDirectory rooms_;
    std::unordered_map<PlayerId, std::unique_ptr<Peer>> peers_;
    PlayerId nextId_ = 1;
    ServerCounters counters_;
    SendQueues queues_{counters_.queuedBytes, counters_.queuePeakBytes};
    AddressLimits addresses_;
    std::vector<uint8_t> out_;
    std::vector<engine::RoomInfo> listScratch_;
    std::vector<std::string_view> templateViews_;
    int64_t nextStatsMs_ = 0;
};

}  // namespace rooms
