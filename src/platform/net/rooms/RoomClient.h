#pragma once
// The game's side of the room service, over one ENet connection. No thread of
// its own: service() pumps the network and delivers every callback, and the
// RoomSystem calls it once a frame on the main thread.
//
// The requests (create, join, leave, ...) return whether they were sent; the
// outcome arrives later through the listeners.
//
// Alone in a room, the client tells the server about once a second that it is
// still waiting, so quick matches keep sending players to it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/rooms/ClientPacket.h"
#include "platform/net/rooms/RoomClock.h"
#include "platform/net/rooms/RoomListener.h"
#include "platform/net/rooms/ServerPacket.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace engine {

// The stored service settings.
struct RoomSettings {
    std::string host = "127.0.0.1";
    uint16_t port = 7400;
    std::string applicationId = "quindle";
    uint32_t timeoutMs = 10000;  // connecting, and silence before the connection counts as lost
};

struct ListedRoom {
    std::string name;
    int players = 0;
    int maxPlayers = 0;
    bool open = false;
};

struct CurrentRoom {
    std::string name;
    int maxPlayers = 0;
    bool open = false;
    PlayerId master = 0;
    std::vector<PlayerId> players;  // join order
};

class RoomClient {
public:
    enum class State { Disconnected, Connecting, Lobby, Joining, InRoom, Leaving };

    RoomClient();
    ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    void addListener(RoomListener& l);
    void removeListener(RoomListener& l);
    // Where the client reads the time for its own timing; a steady clock unless a test sets one.
    void setClock(RoomClock clock) { clock_ = std::move(clock); }

    // Players whose `gameVersion` differs never meet.
    bool connect(const RoomSettings& settings, std::string_view gameVersion);
    void disconnect();
    void service();
    // Sends what is queued now rather than at the next service().
    void flush();
    // The UDP socket, for tools that wait on many clients at once; -1 when none.
    int socketHandle() const;

    State state() const { return state_; }
    bool isConnected() const { return state_ != State::Disconnected && state_ != State::Connecting; }
    bool inLobby() const { return state_ == State::Lobby; }
    bool inRoom() const { return state_ == State::InRoom; }
    bool isMaster() const { return inRoom() && room_.master == self_; }
    PlayerId self() const { return self_; }
    const CurrentRoom& room() const { return room_; }
    int pingMs() const;
    const std::vector<std::string>& allowedTemplates() const { return allowedTemplates_; }

    bool requestRoomList();
    const std::vector<ListedRoom>& roomList() const { return roomList_; }
    // An empty name lets the server pick a unique one.
    bool createRoom(std::string_view name, int maxPlayers = 2);
    // Any open room, those whose master is still active first.
    bool joinRandomRoom();
    // The quick match: joins an open room whose master is still active or,
    // when there is none, creates a nameless one in the same step.
    bool joinOrCreateRandomRoom();
    bool joinRoom(std::string_view name);
    bool leaveRoom();
    bool closeRoom();
    // Master only: takes another player of the room out of it, for good. The
    // server checks the same and ignores a kick it does not allow.
    bool kickPlayer(PlayerId player);

    // Reliable and ordered per sender. To All also runs here, at the next service().
    bool call(RpcTarget to, std::string_view method);
    bool call(RpcTarget to, std::string_view method, std::string_view text);
    bool callBytes(RpcTarget to, std::string_view method, std::span<const uint8_t> bytes);

    // For the RoomSystem's networked objects.
    bool sendInstantiate(const InstantiatePacket& p);
    bool sendStream(uint32_t objectId, std::span<const uint8_t> values, bool reliable);

private:
    bool sendCall(RpcTarget to, std::string_view method, RpcArgKind kind, std::span<const uint8_t> arg);
    bool sendRequest(const ClientPacket& p, State next);
    bool send(const ClientPacket& p, uint8_t channel, bool reliable);
    void handle(const _ENetEvent& e);
    void onPacket(std::span<const uint8_t> data);
    void onServerPacket(const ServerPacket& p);
    void onWelcome(const WelcomePacket& p);
    void onRoomJoined(const RoomJoinedPacket& p);
    void onPlayerLeft(const PlayerLeftPacket& p);
    void onRequestFailed(const RequestFailedPacket& p);
    void onRoomList(const RoomListPacket& p);
    void onDisconnected(uint32_t data);
    void deliverLocalCalls();
    void sayStillWaiting();
    void destroyHost();
    template <class Fn>
    void notify(Fn&& fn);

    struct LocalCall {
        std::string method;
        RpcArgKind kind;
        std::vector<uint8_t> argument;
    };

    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;
    State state_ = State::Disconnected;
    RoomSettings settings_;
    std::string gameVersion_;
    PlayerId self_ = 0;
    uint32_t maxMessageBytes_ = 0;
    std::vector<std::string> allowedTemplates_;
    CurrentRoom room_;
    std::vector<ListedRoom> roomList_;
    std::vector<LocalCall> localCalls_;
    std::vector<RoomListener*> listeners_;
    std::vector<uint8_t> out_;
    RoomClock clock_ = steadyRoomClock();
    int64_t nextWaitingMs_ = 0;
    int notifying_ = 0;
    bool destroyAfterService_ = false;
    bool servicing_ = false;
};

}  // namespace engine
