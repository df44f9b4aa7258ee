/*
 * Runs room servers, real clients and raw ENet peers in one process over loopback. Servers bind in
 * their constructors to a port the system picks, so they have to exist before a peer can be given
 * that port. Peers only begin to connect when built; the handshake and all later traffic advance
 * when eventually() pumps them. A server on its own thread moves by itself, while a stepped one
 * must be in the pumped list. Fixtures that cannot be set up throw, which ends the test there.
 */
#include "RoomHarness.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>

#include "platform/net/rooms/EnetLibrary.h"

namespace rooms_test {

bool eventually(const std::function<bool()>& done, const std::vector<Pumpable*>& who,
                std::chrono::milliseconds deadline) {
    // Real time, not a ManualClock, so a wait still ends when the test's clock stands still.
    auto until = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < until) {
        // Pumped in list order: with the server first, it handles what the peers sent in the round
        // before, and they can read its answers in this one.
        for (Pumpable* p : who) p->pump();
        if (done()) return true;
        // Gives a server on its own thread time to work and keeps the loop from spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

rooms::RoomServerSettings testSettings() {
    rooms::RoomServerSettings s;
    s.peerTimeoutMs = 1000;
    s.helloTimeoutMs = 500;
    // An hour between statistics keeps that periodic work out of a test's run.
    s.statsIntervalSeconds = 3600;
    return s;
}

ServerOnThread::ServerOnThread(rooms::RoomServerSettings settings, unsigned serviceThreads)
    : server_(std::move(settings)) {
    // Port 0 asks the system for a free port. Listening comes before the thread starts, so port()
    // is valid once the constructor returns, and a throw here leaves no thread to join.
    if (!server_.listen({"127.0.0.1", 0}, serviceThreads)) throw std::runtime_error("room server could not bind loopback");
    thread_ = std::thread([this] { server_.run(); });
}

// The stop request has to come first, or join() would wait for a run() that does not end. The join
// cannot be left out, as destroying a joinable std::thread terminates the program.
ServerOnThread::~ServerOnThread() {
    server_.requestStop();
    thread_.join();
}

// The reader points into `clock`, so the clock must outlive this server.
SteppedServer::SteppedServer(rooms::RoomServerSettings settings, ManualClock& clock)
    : server_(std::move(settings), clock.reader()) {
    if (!server_.listen({"127.0.0.1", 0})) throw std::runtime_error("room server could not bind loopback");
}

void sendFrom(int socket, const std::string& host) {
    // The port stays zero from the initialiser, so bind() fixes the address and lets the system
    // choose the port.
    sockaddr_in at{};
    at.sin_family = AF_INET;
    if (inet_pton(AF_INET, host.c_str(), &at.sin_addr) != 1 ||
        bind(socket, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0)
        throw std::runtime_error("cannot send from " + host);
}

// Compares whole lines: "player-left" does not count "player-left 3".
size_t EventLog::count(const std::string& event) const {
    return static_cast<size_t>(std::count(events.begin(), events.end(), event));
}

TestPlayer::TestPlayer(uint16_t port, const std::string& version, const std::string& from) {
    // Registered before connecting so that no callback is missed.
    client.addListener(log);
    engine::RoomSettings settings;
    settings.port = port;
    settings.timeoutMs = 2000;
    client.connect(settings, version);
    // Still early enough after connect(), because ENet only queues the handshake until the host is
    // next serviced.
    if (!from.empty()) sendFrom(client.socketHandle(), from);
}

RawPeer::RawPeer(uint16_t port, uint32_t connectData, const std::string& from) {
    engine::initEnetOnce();
    // A null address makes a host that only connects outwards; it has one peer slot and, with both
    // zeros, no bandwidth limit.
    host_ = enet_host_create(nullptr, 1, engine::kRoomChannelCount, 0, 0);
    if (!from.empty()) sendFrom(host_->socket, from);
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = port;
    // The connect data travels in the handshake, where the server checks it as the protocol
    // version; tests pass another number to be turned away.
    peer_ = enet_host_connect(host_, &address, engine::kRoomChannelCount, connectData);
}

RawPeer::~RawPeer() {
    // Sends the notice without waiting for an acknowledgement. After a disconnect peer_ is null
    // and only the host is freed; after abandon() both are null and nothing is done.
    if (peer_) enet_peer_disconnect_now(peer_, 0);
    if (host_) {
        enet_host_flush(host_);
        enet_host_destroy(host_);
    }
}

void RawPeer::pump() {
    if (!host_) return;
    ENetEvent e;
    // A timeout of 0 never blocks; the loop drains what has arrived and stops on nothing left or
    // on an error.
    while (enet_host_service(host_, &e, 0) > 0) {
        if (e.type == ENET_EVENT_TYPE_CONNECT) connected = true;
        if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
            // ENet also reports a failed connection attempt this way, so this can be set while
            // `connected` is still false.
            disconnected = true;
            disconnectData = e.data;
            // ENet has reset the peer by now; the null makes later sends do nothing.
            peer_ = nullptr;
        }
        if (e.type == ENET_EVENT_TYPE_RECEIVE) {
            // The bytes are copied out because the packet belongs to the receiver, who must
            // destroy it.
            received.emplace_back(e.packet->data, e.packet->data + e.packet->dataLength);
            enet_packet_destroy(e.packet);
        }
    }
}

void RawPeer::send(const std::vector<uint8_t>& bytes, uint8_t channel, bool reliable) {
    if (!peer_) return;
    // Without the fragment flag ENet would send an unreliable message larger than the MTU as
    // reliable fragments.
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                            reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    // ENet takes the packet over only on success. It refuses while the handshake is unfinished, so
    // anything sent before `connected` is dropped without a sign.
    if (enet_peer_send(peer_, channel, packet) != 0) enet_packet_destroy(packet);
    enet_host_flush(host_);
}

void RawPeer::send(const engine::ClientPacket& p, uint8_t channel, bool reliable) {
    std::vector<uint8_t> bytes;
    engine::encodeClientPacket(p, bytes);
    send(bytes, channel, reliable);
}

void RawPeer::hello(const std::string& version) { send(engine::HelloPacket{"quindle", version}); }

void RawPeer::abandon() {
    enet_host_destroy(host_);  // resets the peer locally; nothing reaches the server
    host_ = nullptr;
    peer_ = nullptr;
}

size_t RawPeer::count(engine::RoomMessage type) const {
    return static_cast<size_t>(std::count_if(received.begin(), received.end(), [&](const std::vector<uint8_t>& m) {
        // The length check must come first, as a received message may be too short to have a type
        // byte.
        return m.size() >= engine::kRoomHeaderBytes && m[1] == static_cast<uint8_t>(type);
    }));
}

RawCrowd::RawCrowd(uint16_t port, size_t n, const std::string& from) {
    engine::initEnetOnce();
    host_ = enet_host_create(nullptr, n, engine::kRoomChannelCount, 0, 0);
    sendFrom(host_->socket, from);
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = port;
    for (size_t i = 0; i < n; ++i) enet_host_connect(host_, &address, engine::kRoomChannelCount, engine::kRoomProtocolVersion);
}

// Closes the socket without notifying the server, which is left to find out by timeout.
RawCrowd::~RawCrowd() { enet_host_destroy(host_); }

void RawCrowd::pump() {
    ENetEvent e;
    while (enet_host_service(host_, &e, 0) > 0) {
        // Only finished handshakes enter the list, so connected() and sendAll() leave out
        // connections still being made.
        if (e.type == ENET_EVENT_TYPE_CONNECT) peers_.push_back(e.peer);
        if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
            std::erase(peers_, e.peer);
            // Recorded even for a connection that was turned away before it entered peers_.
            disconnects_.push_back(e.data);
        }
        if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
    }
}

void RawCrowd::sendAll(const engine::ClientPacket& p) {
    std::vector<uint8_t> bytes;
    engine::encodeClientPacket(p, bytes);
    for (ENetPeer* peer : peers_) enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host_);
}

size_t RawCrowd::connected() const { return peers_.size(); }

size_t RawCrowd::disconnectedWith(engine::RoomDisconnect why) const {
    return static_cast<size_t>(std::count(disconnects_.begin(), disconnects_.end(), static_cast<uint32_t>(why)));
}

std::vector<std::unique_ptr<TestPlayer>> connectPlayers(uint16_t port, int n, const std::string& version) {
    std::vector<std::unique_ptr<TestPlayer>> players;
    for (int i = 0; i < n; ++i) players.push_back(std::make_unique<TestPlayer>(port, version));
    return players;
}

// The result holds plain pointers, so `players` must outlive it.
std::vector<Pumpable*> pumpables(const std::vector<std::unique_ptr<TestPlayer>>& players) {
    std::vector<Pumpable*> out;
    for (const auto& p : players) out.push_back(p.get());
    return out;
}

Pair makePair(uint16_t port) {
    Pair pair{std::make_unique<TestPlayer>(port), std::make_unique<TestPlayer>(port)};
    auto& a = pair.master->client;
    auto& b = pair.other->client;
    // The steps run left to right and the first failure ends them: both reach the lobby, one
    // creates the room and is in it, and only then does the other join by name. The last wait
    // includes the creator's view of two players. Only the clients are pumped, so the server must
    // run on its own thread; a stepped one would never answer.
    if (!eventually([&] { return a.inLobby() && b.inLobby(); }, pair.both()) || !a.createRoom("Room1") ||
        !eventually([&] { return a.inRoom(); }, pair.both()) || !b.joinRoom("Room1") ||
        !eventually([&] { return b.inRoom() && a.room().players.size() == 2; }, pair.both()))
        throw std::runtime_error("two players could not meet in Room1");
    return pair;
}

}  // namespace rooms_test
