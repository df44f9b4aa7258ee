/*
 * Runs a room server on one ENet host: run() pulls network events, handle() routes them, and each
 * received packet passes the checks in onReceive before dispatch picks its handler. Handlers
 * change the rooms and then encode the answer into the shared buffer out_, which is sent before
 * the next encode overwrites it. Peers are owned by peers_, and rooms refer to their players by
 * id, so a lookup through peerOf links the two. listen() must succeed before run() is called, and
 * run() keeps the thread until a stop is requested.
 */
#include "RoomServer.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/Overload.h"
#include "platform/net/rooms/EnetLibrary.h"

namespace rooms {
namespace {

using engine::RoomError;
using engine::RoomMessage;

// Steady time, so timeouts and the rate limit are not upset when the system clock is set.
int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string addressText(const ENetAddress& a) {
    // The question mark remains as the host if ENet cannot format the address.
    char host[64] = "?";
    enet_address_get_host_ip(&a, host, sizeof host);
    return std::string(host) + ":" + std::to_string(a.port);
}

ENetPacket* makePacket(const std::vector<uint8_t>& bytes, bool reliable) {
    // Unreliable messages larger than a datagram travel as unreliable fragments
    // rather than silently turning reliable.
    return enet_packet_create(bytes.data(), bytes.size(),
                              reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
}

constexpr int64_t kHousekeepingMs = 100;
constexpr size_t kRefusalSlots = 16;
constexpr int kSocketBufferBytes = 4 << 20;  // the kernel clamps it to net.core.rmem_max
constexpr int kShutdownFlushMs = 1000;

}  // namespace

RoomServer::RoomServer(RoomServerSettings settings)
    : settings_(std::move(settings)), rooms_(std::random_device{}()) {
    engine::initEnetOnce();
    templateViews_.assign(settings_.allowedTemplates.begin(), settings_.allowedTemplates.end());
    // Reserved for a full-size message plus its relay header, so relaying does not regrow the
    // buffer.
    out_.reserve(settings_.maxMessageBytes + 16);
}

RoomServer::~RoomServer() {
    if (host_) enet_host_destroy(host_);
}

bool RoomServer::listen(const engine::RoomEndpoint& at) {
    ENetAddress address{};
    address.port = at.port;
    if (at.host == "0.0.0.0") {
        address.host = ENET_HOST_ANY;
    } else if (enet_address_set_host(&address, at.host.c_str()) != 0) {
        engine::logError("event=listen_failed address={} reason=\"unknown host\"", at.text());
        return false;
    }
    // A few slots past the limit let a late peer hear "server full" rather than nothing.
    size_t slots = std::min<size_t>(settings_.maxPeers + kRefusalSlots, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    host_ = enet_host_create(&address, slots, engine::kRoomChannelCount, 0, 0);
    if (!host_) {
        engine::logError("event=listen_failed address={} reason=\"cannot bind; is the port in use?\"", at.text());
        return false;
    }
    // ENet refuses to reassemble anything past twice the limit; what lies
    // between reaches us so that it is counted and logged.
    host_->maximumPacketSize = 2u * settings_.maxMessageBytes;
    host_->maximumWaitingData = std::max<size_t>(4u * settings_.maxMessageBytes, 1u << 20);
    // ENet's 256 KB socket buffers hold a few milliseconds of a busy server's
    // traffic; a stall longer than that loses datagrams and costs retransmits.
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
    // Read back because a requested port of 0 is replaced by one the system picks.
    ENetAddress bound{};
    enet_socket_get_address(host_->socket, &bound);
    port_ = bound.port;
    engine::logInfo("event=listening address={}:{} max_peers={} max_rooms={} max_message_bytes={}", at.host, port_,
                    settings_.maxPeers, settings_.maxRooms, settings_.maxMessageBytes);
    return true;
}

void RoomServer::run() {
    nextStatsMs_ = nowMs() + settings_.statsIntervalSeconds * 1000;
    ENetEvent e;
    while (!stop_.load()) {
        // Waits up to 5 ms for the first event, then the inner loop takes those already queued
        // without touching the socket. The wait also bounds how late an idle server sees stop_ or
        // starts its housekeeping.
        int got = enet_host_service(host_, &e, 5);
        while (got > 0) {
            handle(e);
            got = enet_host_check_events(host_, &e);
        }
        housekeeping(nowMs());
    }
    engine::logInfo("event=shutting_down peers={}", peers_.size());
    // This only starts the disconnects. The entries leave peers_ later, in onDisconnect, so the
    // map does not change under this loop.
    for (auto& [id, p] : peers_) enet_peer_disconnect(p->peer, static_cast<uint32_t>(engine::RoomDisconnect::ServerClosing));
    int64_t deadline = nowMs() + kShutdownFlushMs;
    // Ends as soon as every peer has confirmed and been erased, or after one second, so a silent
    // peer cannot hold up the shutdown.
    while (!peers_.empty() && nowMs() < deadline)
        if (enet_host_service(host_, &e, 10) > 0) handle(e);
    enet_host_flush(host_);
    logStats();
    engine::logInfo("event=stopped");
}

void RoomServer::handle(const ENetEvent& e) {
    switch (e.type) {
        case ENET_EVENT_TYPE_CONNECT: onConnect(e.peer, e.data); break;
        case ENET_EVENT_TYPE_DISCONNECT: onDisconnect(e.peer); break;
        case ENET_EVENT_TYPE_RECEIVE:
            // The data pointer is null for connections that onConnect refused, and their packets
            // are freed unread. The packet dies right after onReceive, so a handler must copy
            // whatever it wants to keep.
            if (auto* p = static_cast<Peer*>(e.peer->data)) onReceive(*p, *e.packet, e.channelID);
            enet_packet_destroy(e.packet);
            break;
        case ENET_EVENT_TYPE_NONE: break;
    }
}

void RoomServer::onConnect(ENetPeer* peer, uint32_t data) {
    std::string address = addressText(peer->address);
    // The client passes its protocol version as the connect data. It is checked before capacity,
    // so a client with the wrong version learns that even when the server is full.
    if (data != engine::kRoomProtocolVersion) {
        engine::logInfo("event=refused address={} reason=\"protocol version {} (we speak {})\"", address, data,
                        engine::kRoomProtocolVersion);
        enet_peer_disconnect(peer, static_cast<uint32_t>(engine::RoomDisconnect::ProtocolMismatch));
        return;
    }
    if (peers_.size() >= settings_.maxPeers) {
        engine::logWarn("event=refused address={} reason=\"server full ({} peers); raise maxPeers in the settings file\"",
                        address, peers_.size());
        enet_peer_disconnect(peer, static_cast<uint32_t>(engine::RoomDisconnect::ServerFull));
        return;
    }
    auto p = std::make_unique<Peer>(Peer{peer, nextId_++, address, false, {}, nullptr, nowMs(),
                                         TokenBucket(settings_.messagesPerSecond, settings_.messageBurst, nowMs())});
    // Equal minimum and maximum give a fixed limit: a peer is dropped once a reliable packet has
    // gone unacknowledged for peerTimeoutMs.
    enet_peer_timeout(peer, 0, settings_.peerTimeoutMs, settings_.peerTimeoutMs);
    // ENet shrinks a peer's send window when its round trip wobbles, which
    // holds back reliable calls behind pictures for whole round trips. Our
    // traffic is small and steady: keep the window open (both directions).
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
    // The Peer lives on the heap, so this raw pointer stays good when ownership moves into peers_
    // below. onDisconnect clears it before the Peer is destroyed.
    peer->data = p.get();
    engine::logInfo("event=connected player={} address={}", p->id, address);
    peers_.emplace(p->id, std::move(p));
    counters_.peers.store(peers_.size());
}

void RoomServer::onDisconnect(ENetPeer* peer) {
    auto* p = static_cast<Peer*>(peer->data);
    peer->data = nullptr;
    if (!p) return;
    engine::logInfo("event=disconnected player={} address={} in_room={}", p->id, p->address, p->room != nullptr);
    // The room must be left while the Peer still exists, since leave reads its id and room. The
    // leaver is not told, as its connection is already gone.
    if (p->room) leave(*p, false);
    peers_.erase(p->id);
    counters_.peers.store(peers_.size());
}

// Gates every message in a fixed order: size, rate, decoding, channel, greeting. The cheap tests
// come first, so a flood is turned away before any decoding. Malformed messages use up the rate
// allowance too, while oversized ones are dropped before taking from it.
void RoomServer::onReceive(Peer& p, const ENetPacket& packet, uint8_t channel) {
    counters_.received++;
    // Packets can still arrive between close() and the disconnect event; they count as received
    // but have no further effect.
    if (p.closing) return;
    // With a limit of 4,096 bytes, a message of 5,000 is counted and logged here, while one above
    // 8,192 is already refused by ENet.
    if (packet.dataLength > settings_.maxMessageBytes) return drop(p, counters_.oversized, "oversized message");
    if (!p.allowance.take(nowMs())) return drop(p, counters_.rateLimited, "over the message rate");
    std::span<const uint8_t> data(packet.data, packet.dataLength);
    engine::Decoded<engine::ClientPacket> d = engine::decodeClientPacket(data);
    if (!d) return drop(p, counters_.malformed, engine::decodeErrorName(d.error));
    bool isStream = std::holds_alternative<engine::StreamPacket>(d.packet);
    // Only object streams may use a channel other than the reliable one; requests and calls depend
    // on arriving in order.
    if (channel != engine::kRoomReliableChannel && !isStream) return drop(p, counters_.malformed, "wrong channel");
    // The lobby is set by the hello, so a room request before it would land in a nameless lobby.
    // Such a peer is disconnected, not just ignored.
    if (!p.greeted && !std::holds_alternative<engine::HelloPacket>(d.packet)) {
        engine::logWarn("event=bad_hello player={} address={} reason=\"spoke before hello\"", p.id, p.address);
        counters_.malformed++;
        return close(p, engine::RoomDisconnect::BadHello);
    }
    bool reliable = (packet.flags & ENET_PACKET_FLAG_RELIABLE) != 0;
    // The bytes after the header are passed along as they came, so relaying a call or stream needs
    // no second encoding of its contents.
    dispatch(p, d.packet, data.subspan(engine::kRoomHeaderBytes), channel, reliable);
}

void RoomServer::dispatch(Peer& p, const engine::ClientPacket& packet, std::span<const uint8_t> body, uint8_t channel,
                          bool reliable) {
    // The visit must cover every packet type, so adding one to ClientPacket without a handler here
    // fails to compile.
    std::visit(engine::Overload{
                   [&](const engine::HelloPacket& m) { onHello(p, m); },
                   [&](const engine::ListRoomsPacket&) { onListRooms(p); },
                   [&](const engine::CreateRoomPacket& m) { onCreateRoom(p, m); },
                   [&](const engine::JoinRandomPacket& m) { onJoinRandom(p, m); },
                   [&](const engine::JoinRoomPacket& m) { onJoinRoom(p, m); },
                   [&](const engine::LeaveRoomPacket&) {
                       // A leave request outside a room is ignored without an error; the test is
                       // needed because leave dereferences p.room.
                       if (p.room) leave(p, true);
                   },
                   [&](const engine::CloseRoomPacket&) { onCloseRoom(p); },
                   [&](const engine::RpcPacket& m) { onRpc(p, m, body); },
                   [&](const engine::InstantiatePacket& m) { onInstantiate(p, m, body); },
                   [&](const engine::StreamPacket& m) { onStream(p, m, body, channel, reliable); },
               },
               packet);
}

void RoomServer::onHello(Peer& p, const engine::HelloPacket& m) {
    if (p.greeted) return drop(p, counters_.refused, "second hello");
    const auto& ids = settings_.applicationIds;
    // An empty list of application ids admits every application.
    if (!ids.empty() && std::find(ids.begin(), ids.end(), m.applicationId) == ids.end()) {
        engine::logWarn("event=bad_hello player={} address={} reason=\"unknown application id\"", p.id, p.address);
        counters_.refused++;
        return close(p, engine::RoomDisconnect::BadHello);
    }
    p.greeted = true;
    // The separator keeps pairs apart that would otherwise join to the same text, such as "ab"
    // with "c" and "a" with "bc".
    p.lobby = std::string(m.applicationId) + '\x1f' + std::string(m.gameVersion);
    engine::logInfo("event=hello player={} app=\"{}\" version=\"{}\"", p.id, m.applicationId, m.gameVersion);
    engine::encodeWelcome(p.id, settings_.maxMessageBytes, settings_.maxPlayersPerRoom, templateViews_, out_);
    send(p, out_);
}

void RoomServer::onListRooms(Peer& p) {
    // The listed entries refer to the rooms' own names, so they are encoded at once, before any
    // room can change.
    rooms_.list(p.lobby, engine::kMaxListedRooms, listScratch_);
    engine::encodeRoomList(listScratch_, out_);
    send(p, out_);
}

void RoomServer::onCreateRoom(Peer& p, const engine::CreateRoomPacket& m) {
    if (p.room) return fail(p, RoomMessage::CreateRoom, RoomError::AlreadyInRoom);
    // A room needs at least two places; a wrong size is answered with an error rather than
    // adjusted to fit.
    if (m.maxPlayers < 2 || m.maxPlayers > settings_.maxPlayersPerRoom)
        return fail(p, RoomMessage::CreateRoom, RoomError::BadRequest);
    if (Room* room = createRoomFor(p, m.name, m.maxPlayers, RoomMessage::CreateRoom)) enter(p, *room, true);
}

void RoomServer::onJoinRandom(Peer& p, const engine::JoinRandomPacket& m) {
    if (p.room) return fail(p, RoomMessage::JoinRandom, RoomError::AlreadyInRoom);
    // The room that has existed longest is filled first, which brings waiting players together
    // instead of spreading them over new rooms.
    if (Room* room = rooms_.findOpen(p.lobby)) return enter(p, *room, false);
    if (!m.createIfNone) return fail(p, RoomMessage::JoinRandom, RoomError::NoOpenRoom);
    // The empty name makes the directory generate a free one, so only the room limit can fail this
    // creation.
    if (Room* room = createRoomFor(p, {}, settings_.maxPlayersPerRoom, RoomMessage::JoinRandom)) enter(p, *room, true);
}

void RoomServer::onJoinRoom(Peer& p, const engine::JoinRoomPacket& m) {
    if (p.room) return fail(p, RoomMessage::JoinRoom, RoomError::AlreadyInRoom);
    Room* room = rooms_.find(p.lobby, m.name);
    if (!room) return fail(p, RoomMessage::JoinRoom, RoomError::NotFound);
    if (!room->open) return fail(p, RoomMessage::JoinRoom, RoomError::Closed);
    if (room->full()) return fail(p, RoomMessage::JoinRoom, RoomError::Full);
    enter(p, *room, false);
}

void RoomServer::onCloseRoom(Peer& p) {
    // Closing has no reply to carry an error, so a request from anyone but the master is counted
    // and dropped. Once closed, a room takes no new joins, but those inside keep playing.
    if (!p.room || p.room->master() != p.id) return drop(p, counters_.refused, "close by a non-master");
    p.room->open = false;
    engine::logInfo("event=room_closed room=\"{}\" player={}", p.room->name, p.id);
}

void RoomServer::onRpc(Peer& p, const engine::RpcPacket& m, std::span<const uint8_t> body) {
    if (!p.room) return drop(p, counters_.refused, "remote call outside a room");
    engine::encodeRelayed(RoomMessage::RpcFrom, p.id, body, out_);
    // A call to the master reaches the sender as well if the sender is the master. Every other
    // target goes to all players but the sender.
    if (m.target == engine::RpcTarget::Master) {
        if (Peer* master = peerOf(p.room->master())) {
            send(*master, out_);
            counters_.relayed++;
        }
    } else {
        sendToRoom(*p.room, p.id, out_, engine::kRoomReliableChannel, true);
    }
}

void RoomServer::onInstantiate(Peer& p, const engine::InstantiatePacket& m, std::span<const uint8_t> body) {
    if (!p.room) return drop(p, counters_.refused, "instantiation outside a room");
    if (!templateAllowed(m.templateName)) return drop(p, counters_.refused, "template not allowed");
    // Ids need to be unique only within one owner, so two players may both use object 1.
    if (p.room->object(p.id, m.objectId)) return drop(p, counters_.refused, "object id already used");
    if (p.room->objectsOf(p.id) >= settings_.maxObjectsPerPlayer) return drop(p, counters_.refused, "too many objects");
    engine::encodeRelayed(RoomMessage::Instantiated, p.id, body, out_);
    // Stores a copy of the relayed packet, since out_ is soon overwritten; enter replays it to
    // later joiners. The limit above bounds how much a player can make the room hold.
    p.room->objects.push_back({p.id, m.objectId, out_});
    sendToRoom(*p.room, p.id, out_, engine::kRoomReliableChannel, true);
}

void RoomServer::onStream(Peer& p, const engine::StreamPacket& m, std::span<const uint8_t> body, uint8_t channel,
                          bool reliable) {
    // Ownership is checked by looking the object up under the sender's own id, so a player cannot
    // stream another's object, nor one not yet instantiated.
    if (!p.room || !p.room->object(p.id, m.objectId)) return drop(p, counters_.refused, "stream of an object not owned");
    engine::encodeRelayed(RoomMessage::StreamFrom, p.id, body, out_);
    // Channel and reliability follow the incoming packet, so an unreliable stream stays unreliable
    // on its second hop.
    sendToRoom(*p.room, p.id, out_, channel, reliable);
}

// Shared by creating and random joining; the request type is passed in so that an error names what
// the client asked for. On nullptr the client has already been answered, and the caller must not
// reply again.
Room* RoomServer::createRoomFor(Peer& p, std::string_view name, uint8_t maxPlayers, RoomMessage request) {
    // The limit counts rooms over all lobbies.
    if (rooms_.size() >= settings_.maxRooms) {
        engine::logWarn("event=room_limit rooms={} player={}; raise maxRooms in the settings file", rooms_.size(), p.id);
        fail(p, request, RoomError::ServerFull);
        return nullptr;
    }
    Room* room = rooms_.create(p.lobby, name, maxPlayers);
    if (!room) {
        fail(p, request, RoomError::NameTaken);
        return nullptr;
    }
    counters_.rooms.store(rooms_.size());
    engine::logInfo("event=room_created room=\"{}\" player={} max_players={}", room->name, p.id, maxPlayers);
    return room;
}

// Callers have checked that the player is in no room and that this one has space. The player is
// added first, so the count and the list sent to the joiner include the joiner itself.
void RoomServer::enter(Peer& p, Room& room, bool created) {
    room.players.push_back(p.id);
    p.room = &room;
    engine::logInfo("event=room_joined room=\"{}\" player={} players={}", room.name, p.id, room.players.size());
    engine::RoomInfo info{room.name, static_cast<uint8_t>(room.players.size()), room.maxPlayers, room.open};
    engine::encodeRoomJoined(info, created, room.master(), room.players, out_);
    send(p, out_);
    engine::encodePlayerJoined(p.id, out_);
    sendToRoom(room, p.id, out_, engine::kRoomReliableChannel, true);
    // Sent after the join reply on the same reliable channel, so the joiner knows the room before
    // its objects arrive.
    for (const NetObject& o : room.objects) send(p, o.instantiated);
}

// Needs p.room to be set. The reference is taken before the pointer is cleared, as the rest of the
// method still works on the room.
void RoomServer::leave(Peer& p, bool tellLeaver) {
    Room& room = *p.room;
    p.room = nullptr;
    std::erase(room.players, p.id);
    // The leaver's objects go too, otherwise a later joiner would be sent objects nobody owns any
    // more.
    std::erase_if(room.objects, [&](const NetObject& o) { return o.owner == p.id; });
    engine::logInfo("event=room_left room=\"{}\" player={} players={}", room.name, p.id, room.players.size());
    if (tellLeaver) {
        engine::encodeLeftRoom(out_);
        send(p, out_);
    }
    if (room.players.empty()) {
        engine::logInfo("event=room_removed room=\"{}\"", room.name);
        // The room is destroyed here, so nothing below may touch it; hence the log line before and
        // the return after.
        rooms_.remove(room);
        counters_.rooms.store(rooms_.size());
        return;
    }
    // Encoded after the removal, so it names the new master: with players 5 and 8, when 5 leaves,
    // 8 is reported. The 0 in the next call excludes nobody.
    engine::encodePlayerLeft(p.id, room.master(), out_);
    sendToRoom(room, 0, out_, engine::kRoomReliableChannel, true);
}

// Answers the client, unlike drop, which only counts and logs. Requests the client waits on use
// this one.
void RoomServer::fail(Peer& p, RoomMessage request, RoomError error) {
    engine::logInfo("event=request_failed player={} request={} error=\"{}\"", p.id, static_cast<int>(request),
                    engine::roomErrorName(error));
    engine::encodeRequestFailed(request, error, out_);
    send(p, out_);
}

void RoomServer::drop(Peer& p, std::atomic<uint64_t>& counter, std::string_view why) {
    counter++;
    uint64_t n = ++p.drops;
    // True for powers of two, so drops 1, 2, 4 and 8 are logged and 6 is not (6 & 5 is 4). A
    // misbehaving peer thus cannot fill the log.
    if ((n & (n - 1)) == 0)
        engine::logWarn("event=dropped player={} address={} reason=\"{}\" drops={}", p.id, p.address, why, n);
}

// The Peer stays in peers_ until ENet reports the disconnect, so callers may still use it and may
// call this while looping over the map.
void RoomServer::close(Peer& p, engine::RoomDisconnect why) {
    p.closing = true;
    enet_peer_disconnect(p.peer, static_cast<uint32_t>(why));
}

void RoomServer::housekeeping(int64_t now) {
    // run calls this after every service pass, often far more than ten times a second; the test
    // limits the scan of all peers to once per 100 ms.
    if (now < nextHousekeepingMs_) return;
    nextHousekeepingMs_ = now + kHousekeepingMs;
    for (auto& [id, p] : peers_) {
        // Only peers that have not greeted are timed here, and closing ones are skipped so they
        // are not disconnected and logged again on each pass.
        if (p->greeted || p->closing || now - p->connectedMs < settings_.helloTimeoutMs) continue;
        engine::logWarn("event=hello_timeout player={} address={}", p->id, p->address);
        close(*p, engine::RoomDisconnect::HelloTimeout);
    }
    if (now >= nextStatsMs_) {
        nextStatsMs_ = now + settings_.statsIntervalSeconds * 1000;
        logStats();
    }
}

void RoomServer::logStats() const {
    ServerCounts c = counters_.snapshot();
    engine::logInfo("event=stats peers={} rooms={} received={} relayed={} malformed={} oversized={} rate_limited={} "
                    "refused={}",
                    c.peers, c.rooms, c.received, c.relayed, c.malformed, c.oversized, c.rateLimited, c.refused);
}

void RoomServer::send(Peer& to, const std::vector<uint8_t>& bytes) {
    ENetPacket* packet = makePacket(bytes, true);
    // ENet has copied the bytes into the packet, so out_ can be reused at once. If the send fails
    // the packet still belongs to us.
    if (enet_peer_send(to.peer, engine::kRoomReliableChannel, packet) != 0) enet_packet_destroy(packet);
}

void RoomServer::sendToRoom(const Room& room, PlayerId except, const std::vector<uint8_t>& bytes, uint8_t channel,
                            bool reliable) {
    // One packet for every receiver; ENet frees it when the last has sent it.
    ENetPacket* packet = makePacket(bytes, reliable);
    for (PlayerId id : room.players) {
        if (id == except) continue;
        // Counts deliveries, not messages: one stream in a room of four adds three.
        if (Peer* to = peerOf(id); to && enet_peer_send(to->peer, channel, packet) == 0) counters_.relayed++;
    }
    // Each successful send raised the count, so zero means nobody took the packet, as when the
    // sender is alone in the room, and it must be freed here.
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

RoomServer::Peer* RoomServer::peerOf(PlayerId id) {
    auto it = peers_.find(id);
    return it == peers_.end() ? nullptr : it->second.get();
}

bool RoomServer::templateAllowed(std::string_view name) const {
    // The match is exact, and an empty list allows no template at all, the opposite of an empty
    // list of application ids.
    return std::find(settings_.allowedTemplates.begin(), settings_.allowedTemplates.end(), name) !=
           settings_.allowedTemplates.end();
}

}  // namespace rooms
