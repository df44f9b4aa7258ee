#pragma once
// Loopback fixtures for the room service: the server on a thread of its own
// (ephemeral port) or stepped by the test with a clock it moves by hand,
// headless players that record what they are told, and raw ENet peers that
// can send anything at all. Players may come from any 127.0.0.x address, so
// that several stand in for several machines.
#include <enet/enet.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "RoomServer.h"
#include "platform/net/rooms/RoomClient.h"

namespace rooms_test {

using engine::PlayerId;

// Anything that must be serviced while a test waits.
class Pumpable {
public:
    virtual ~Pumpable() = default;
    virtual void pump() = 0;
};

// Services `who` until `done` holds or the deadline passes; true when it held.
bool eventually(const std::function<bool()>& done, const std::vector<Pumpable*>& who,
                std::chrono::milliseconds deadline = std::chrono::seconds(15));

rooms::RoomServerSettings testSettings();

// Served by one thread unless told otherwise: then the server acts on the
// messages of all players in the order they arrived, which tests of one
// player's request against another's rely on. With several threads two
// players' messages may be acted on in either order, as from two machines.
class ServerOnThread {
public:
    explicit ServerOnThread(rooms::RoomServerSettings settings = testSettings(), unsigned serviceThreads = 1);
    ~ServerOnThread();
    uint16_t port() const { return server_.port(); }
    rooms::ServerCounts counts() const { return server_.counts(); }

private:
    rooms::RoomServer server_;
    std::thread thread_;
};

// Time as the test says it is; readable from any thread.
class ManualClock {
public:
    engine::RoomClock reader() {
        return [this] { return ms_.load(); };
    }
    void advance(std::chrono::milliseconds by) { ms_ += by.count(); }

private:
    std::atomic<int64_t> ms_{1'000'000};
};

// The server serviced by the test's own pumping, on the test's thread, on a
// ManualClock: its deadlines pass when the test says so, and one pump after
// an advance has seen the new time.
class SteppedServer : public Pumpable {
public:
    SteppedServer(rooms::RoomServerSettings settings, ManualClock& clock);
    void pump() override { server_.serviceOnce(0); }
    uint16_t port() const { return server_.port(); }
    rooms::ServerCounts counts() const { return server_.counts(); }

private:
    rooms::RoomServer server_;
};

// Makes an unbound socket send from `host` (any 127.0.0.x) instead of 127.0.0.1.
// ENet binds a client's socket on its first send, so this must come first.
void sendFrom(int socket, const std::string& host);

struct ReceivedCall {
    PlayerId sender;
    std::string method;
    engine::RpcArgKind kind;
    std::string argument;
};

// Records every callback as a short line ("joined", "player-left 3", ...).
class EventLog : public engine::RoomListener {
public:
    std::vector<std::string> events;
    std::vector<ReceivedCall> calls;
    size_t count(const std::string& event) const;
    bool has(const std::string& event) const { return count(event) > 0; }

    void onConnectedToServer() override { events.push_back("connected"); }
    void onJoinedLobby() override { events.push_back("lobby"); }
    void onRoomListUpdated() override { events.push_back("room-list"); }
    void onCreatedRoom() override { events.push_back("created"); }
    void onJoinedRoom() override { events.push_back("joined"); }
    void onLeftRoom() override { events.push_back("left"); }
    void onPlayerEnteredRoom(PlayerId p) override { events.push_back("player-entered " + std::to_string(p)); }
    void onPlayerLeftRoom(PlayerId p) override { events.push_back("player-left " + std::to_string(p)); }
    void onMasterChanged(PlayerId p) override { events.push_back("master " + std::to_string(p)); }
    void onConnectionLost(engine::RoomDisconnect d) override {
        events.push_back("lost " + std::string(engine::disconnectName(d)));
    }
    void onCreateRoomFailed(engine::RoomError e) override { events.push_back("create-failed " + name(e)); }
    void onJoinRoomFailed(engine::RoomError e) override { events.push_back("join-failed " + name(e)); }
    void onJoinRandomFailed(engine::RoomError e) override { events.push_back("random-failed " + name(e)); }
    void onRemoteCall(const engine::RemoteCall& c) override {
        calls.push_back({c.sender, std::string(c.method), c.kind, std::string(c.text())});
    }

private:
    static std::string name(engine::RoomError e) { return std::string(engine::roomErrorName(e)); }
};

// A headless game client, connected on construction.
class TestPlayer : public Pumpable {
public:
    explicit TestPlayer(uint16_t port, const std::string& version = "v1.0", const std::string& from = "");
    ~TestPlayer() override { client.removeListener(log); }
    void pump() override { client.service(); }
    engine::RoomClient client;
    EventLog log;
};

// Speaks raw ENet to the server: for malformed, oversized and spoofed traffic.
class RawPeer : public Pumpable {
public:
    explicit RawPeer(uint16_t port, uint32_t connectData = engine::kRoomProtocolVersion, const std::string& from = "");
    ~RawPeer() override;
    void pump() override;
    void send(const std::vector<uint8_t>& bytes, uint8_t channel = 0, bool reliable = true);
    void send(const engine::ClientPacket& p, uint8_t channel = 0, bool reliable = true);
    void hello(const std::string& version = "v1.0");
    // Vanishes without a word, as a killed process does.
    void abandon();
    // How many messages of this type the server has sent it.
    size_t count(engine::RoomMessage type) const;

    bool connected = false;
    bool disconnected = false;
    uint32_t disconnectData = 0;
    std::vector<std::vector<uint8_t>> received;

private:
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
};

// Many connections from one socket, as one hostile program opens them.
class RawCrowd : public Pumpable {
public:
    RawCrowd(uint16_t port, size_t n, const std::string& from);
    ~RawCrowd() override;
    void pump() override;
    // To every connection the server has accepted and not closed.
    void sendAll(const engine::ClientPacket& p);
    size_t connected() const;
    size_t disconnectedWith(engine::RoomDisconnect why) const;

private:
    ENetHost* host_ = nullptr;
    std::vector<ENetPeer*> peers_;
    std::vector<uint32_t> disconnects_;
};

// `n` players, each connecting; wait for them with eventually().
std::vector<std::unique_ptr<TestPlayer>> connectPlayers(uint16_t port, int n, const std::string& version = "v1.0");
std::vector<Pumpable*> pumpables(const std::vector<std::unique_ptr<TestPlayer>>& players);

// Two players in one room named "Room1": `master` created it, `other` joined.
struct Pair {
    std::unique_ptr<TestPlayer> master;
    std::unique_ptr<TestPlayer> other;
    std::vector<Pumpable*> both() const { return {master.get(), other.get()}; }
};
Pair makePair(uint16_t port);

}  // namespace rooms_test
