/*
 * Serves rooms over one or more ENet hosts on one port; run gives each host a thread of its own. A
 * round waits for work, lets ENet read and write without the lock, then takes the one state lock
 * and turns events into changes of peers, rooms and objects. Messages leave through queue, which
 * sends directly to players of the serving thread and puts the others in their own service's
 * outbox. Handlers rely on serving_ and so must run under actFor.
 */
#include "RoomServer.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Overload.h"
#include "SharedPort.h"
#include "platform/net/rooms/EnetLibrary.h"

namespace rooms {
namespace {

using engine::RoomError;
using engine::RoomMessage;

std::string addressText(const ENetAddress& a) {
    char host[64] = "?";
    enet_address_get_host_ip(&a, host, sizeof host);
    return std::string(host) + ":" + std::to_string(a.port);
}

// Thins out repeated warnings: counts 1, 2, 4 and 8 pass while 3, 5, 6 and 7 do not, so a thousand
// repeats log ten lines.
bool isPowerOfTwo(uint64_t n) { return (n & (n - 1)) == 0; }

constexpr int64_t kHousekeepingMs = 100;
constexpr size_t kRefusalSlots = 16;
constexpr int kSocketBufferBytes = 4 << 20;  // the kernel clamps it to net.core.rmem_max
constexpr auto kShutdownFlush = std::chrono::seconds(1);
// Players a room remembers as kicked; the oldest is forgotten first.
constexpr size_t kMaxKickedPerRoom = 64;

}  // namespace

RoomServer::RoomServer(RoomServerSettings settings, engine::RoomClock clock)
    : settings_(std::move(settings)),
      clock_(std::move(clock)),
      rooms_(std::random_device{}()),
      addresses_(settings_.maxPeersPerAddress, settings_.maxRoomsPerAddress) {
    engine::initEnetOnce();
    templateViews_.assign(settings_.allowedTemplates.begin(), settings_.allowedTemplates.end());
    // The encoders share this one buffer, so a message has to be sent before the next is built.
    // The 16 extra bytes leave room for what relaying adds.
    out_.reserve(settings_.maxMessageBytes + 16);
}

RoomServer::~RoomServer() {
    // Before the queues their packets report to.
    for (auto& s : services_) {
        // Packets still in an outbox belong to no ENet peer yet, so destroying the host would not
        // free them.
        for (Outgoing& o : s->outbox) enet_packet_destroy(o.packet);
        enet_host_destroy(s->host);
        ::close(s->wake);
    }
}

bool RoomServer::listen(const engine::RoomEndpoint& at, unsigned serviceThreads) {
    ENetAddress address{};
    address.port = at.port;
    if (at.host == "0.0.0.0") {
        address.host = ENET_HOST_ANY;
    } else if (enet_address_set_host(&address, at.host.c_str()) != 0) {
        engine::logError("event=listen_failed address={} reason=\"unknown host\"", at.text());
        return false;
    }
    if (!openServices(address, std::max(serviceThreads, 1u))) {
        engine::logError("event=listen_failed address={} reason=\"cannot bind; is the port in use?\"", at.text());
        return false;
    }
    port_ = services_.front()->host->address.port;
    nextStatsMs_ = clock_() + settings_.statsIntervalSeconds * 1000;
    engine::logInfo("event=listening address={}:{} service_threads={} max_peers={} max_rooms={} max_message_bytes={} "
                    "max_queued_bytes_per_peer={} max_peers_per_address={} max_rooms_per_address={}",
                    at.host, port_, services_.size(), settings_.maxPeers, settings_.maxRooms,
                    settings_.maxMessageBytes, settings_.maxQueuedBytesPerPeer, settings_.maxPeersPerAddress,
                    settings_.maxRoomsPerAddress);
    // The refusal slots do not count as places: with ENet's 4095 ids one host leaves 4079, and two
    // threads 8158. Falling short only warns; the server still starts.
    size_t addressable = services_.size() * (ENET_PROTOCOL_MAXIMUM_PEER_ID - kRefusalSlots);
    if (settings_.maxPeers > addressable)
        engine::logWarn("event=peer_limit max_peers={} addressable={} reason=\"one ENet host holds at most {} peers; "
                        "start more service threads\"",
                        settings_.maxPeers, addressable, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    return true;
}

// Opens one host per service and numbers their peer slots end to end. Each host gets slots for the
// whole peer limit, up to ENet's cap, so peers may spread unevenly over the hosts.
bool RoomServer::openServices(const ENetAddress& address, unsigned count) {
    // A few slots past the limit let a late peer hear "server full" rather than nothing.
    size_t slots = std::min<size_t>(settings_.maxPeers + kRefusalSlots, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    std::vector<ENetHost*> hosts = openHostsOnOnePort(address, count, slots, engine::kRoomChannelCount);
    if (hosts.empty()) return false;
    size_t allSlots = 0;
    for (ENetHost* host : hosts) {
        // ENet refuses to reassemble anything past twice the limit; what lies
        // between reaches us so that it is counted and logged.
        host->maximumPacketSize = 2u * settings_.maxMessageBytes;
        // Four of the largest messages, but at least 1 MiB: a limit of 16384 bytes gives only
        // 65536, so the floor applies.
        host->maximumWaitingData = std::max<size_t>(4u * settings_.maxMessageBytes, 1u << 20);
        // Past our own limit and a few refusals, ENet ignores an address's
        // connection requests without giving them a slot at all.
        host->duplicatePeers = settings_.maxPeersPerAddress + kRefusalSlots;
        // ENet's 256 KB socket buffers hold a few milliseconds of a busy server's
        // traffic; a stall longer than that loses datagrams and costs retransmits.
        enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
        enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
        auto& s = *services_.emplace_back(std::make_unique<Service>());
        s.host = host;
        // With hosts of 100 slots each, the services start at 0, 100 and 200; slotOf adds the
        // peer's place within its host.
        s.firstSlot = allSlots;
        s.wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        allSlots += host->peerCount;
    }
    queues_.resize(allSlots);
    return true;
}

// The calling thread serves the first service itself and returns only when every service has shut
// down. listen must have succeeded before, or there is no first service.
void RoomServer::run() {
    std::vector<std::thread> others;
    for (size_t i = 1; i < services_.size(); ++i) others.emplace_back([this, i] { serveUntilStopped(*services_[i]); });
    serveUntilStopped(*services_.front());
    for (std::thread& t : others) t.join();
    logStats();
    engine::logInfo("event=stopped");
}

// Serves all services from the calling thread. Only the first may wait. A packet that a later
// service leaves for an earlier one goes out on the next call.
void RoomServer::serviceOnce(int waitMs) {
    for (size_t i = 0; i < services_.size(); ++i) serve(*services_[i], i == 0 ? waitMs : 0);
}

// Takes the state lock and records whose service is now acting. queue and cutOff compare against
// it to tell their own players from another thread's, so it must be set before any handler runs.
std::unique_lock<std::mutex> RoomServer::actFor(Service& s) {
    std::unique_lock<std::mutex> lock(state_);
    serving_ = &s;
    return lock;
}

void RoomServer::serveUntilStopped(Service& s) {
    while (!stop_.load()) serve(s, 5);
    shutDown(s);
}

void RoomServer::serve(Service& s, int waitMs) {
    waitForWork(s, waitMs);
    // ENet sends, receives and acknowledges outside the lock, in parallel
    // with the other threads. The events it took in are then acted on under
    // one taking of the lock: handing it over per event would cost a wake-up
    // of the next thread each time.
    ENetEvent e;
    // The timeout is 0 because waitForWork has done the waiting, where a wake-up from another
    // thread can end it too.
    int got = enet_host_service(s.host, &e, 0);
    {
        auto lock = actFor(s);
        deliverOutbox(s);
        while (got > 0) {
            handle(e);
            // Runs between events, when no handler still holds a Peer or Room that this may
            // destroy.
            dropCutOffs(s);
            got = enet_host_check_events(s.host, &e);
        }
        deliverOutbox(s);
        housekeeping(s, clock_());
    }
    wakeOthers(s);
    // What this round queued leaves now rather than after the next wait.
    enet_host_flush(s.host);
}

// Watches the socket and the wake counter together, so a datagram or another thread's packet ends
// the wait early. The read resets the counter; otherwise the next poll would return at once.
void RoomServer::waitForWork(Service& s, int waitMs) {
    pollfd ready[2] = {{static_cast<int>(s.host->socket), POLLIN, 0}, {s.wake, POLLIN, 0}};
    if (poll(ready, 2, waitMs) <= 0 || !(ready[1].revents & POLLIN)) return;
    uint64_t woken = 0;
    ssize_t n = read(s.wake, &woken, sizeof woken);
    (void)n;  // nonblocking: nothing to read is as good as a read
}

// Notes a service once per round, however many packets it gets. The list belongs to the serving
// thread, which is why wakeOthers can use it after the lock is released.
void RoomServer::wakeLater(Service& s) {
    if (std::find(serving_->toWake.begin(), serving_->toWake.end(), &s) == serving_->toWake.end())
        serving_->toWake.push_back(&s);
}

// Outside the lock: a wake-up is a system call, and the woken thread wants the lock next.
void RoomServer::wakeOthers(Service& s) {
    uint64_t one = 1;
    for (Service* other : s.toWake) {
        ssize_t n = write(other->wake, &one, sizeof one);
        (void)n;  // the counter cannot overflow in practice; a full one is awake anyway
    }
    s.toWake.clear();
}

// Hands over, in order, the packets other threads made for this service's players. ENet owns a
// packet only once enet_peer_send returns 0; in every other case it is destroyed here.
void RoomServer::deliverOutbox(Service& s) {
    for (Outgoing& o : s.outbox) {
        // The player may have left, and its ENet slot gone to another, since the message was made.
        Peer* to = peerOf(o.to);
        if (to && to->peer == o.peer && !to->cutOff && enet_peer_send(o.peer, o.channel, o.packet) == 0) continue;
        enet_packet_destroy(o.packet);
    }
    s.outbox.clear();
}

// Asks this service's peers to disconnect, then keeps serving until they are all gone or the flush
// time is up. The other services do the same meanwhile, and leaving players still cause messages
// across threads, so outbox and wake-ups go on.
void RoomServer::shutDown(Service& s) {
    ENetEvent e;
    {
        auto lock = actFor(s);
        // Each service comes through here; testing for the first one makes the line appear once.
        if (&s == services_.front().get()) engine::logInfo("event=shutting_down peers={}", peers_.size());
        deliverOutbox(s);
        for (auto& [id, p] : peers_)
            if (p->service == &s)
                enet_peer_disconnect(p->peer, static_cast<uint32_t>(engine::RoomDisconnect::ServerClosing));
    }
    // The operator waits in real time, whatever clock the rooms run on.
    auto deadline = std::chrono::steady_clock::now() + kShutdownFlush;
    bool waiting = true;
    while (waiting && std::chrono::steady_clock::now() < deadline) {
        int got = enet_host_service(s.host, &e, 10);
        {
            auto lock = actFor(s);
            if (got > 0) handle(e);
            deliverOutbox(s);
            waiting = s.peers > 0;
        }
        wakeOthers(s);
    }
    enet_host_flush(s.host);
}

void RoomServer::handle(const ENetEvent& e) {
    switch (e.type) {
        case ENET_EVENT_TYPE_CONNECT: onConnect(e.peer, e.data); break;
        case ENET_EVENT_TYPE_DISCONNECT: onDisconnect(e.peer); break;
        case ENET_EVENT_TYPE_RECEIVE:
            // data is null for a peer that was refused or already forgotten. body points into the
            // packet, so handlers must copy what they keep.
            if (auto* p = static_cast<Peer*>(e.peer->data)) onReceive(*p, *e.packet, e.channelID);
            enet_packet_destroy(e.packet);
            break;
        case ENET_EVENT_TYPE_NONE: break;
    }
}

// The address is counted last, after the checks that need no undoing, so a refusal leaves no count
// behind. A refused peer gets no Peer object, and its later events are ignored for that reason.
void RoomServer::onConnect(ENetPeer* peer, uint32_t data) {
    std::string address = addressText(peer->address);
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
    if (!addresses_.admitPeer(peer->address.host)) {
        if (isPowerOfTwo(++counters_.addressLimited))
            engine::logWarn("event=refused address={} reason=\"{} peers from this address; raise maxPeersPerAddress in "
                            "the settings file\" refusals={}",
                            address, settings_.maxPeersPerAddress, counters_.addressLimited.load());
        enet_peer_disconnect(peer, static_cast<uint32_t>(engine::RoomDisconnect::AddressLimit));
        return;
    }
    int64_t now = clock_();
    auto p = std::make_unique<Peer>(Peer{.service = serving_,
                                         .peer = peer,
                                         .id = nextId_++,
                                         .address = address,
                                         .host = peer->address.host,
                                         .connectedMs = now,
                                         .lastMessageMs = now,
                                         .allowance = TokenBucket(settings_.messagesPerSecond, settings_.messageBurst, now)});
    // The 0 keeps ENet's default retry limit. With minimum and maximum equal, a reliable packet
    // unanswered for peerTimeoutMs ends the connection, however often it was resent.
    enet_peer_timeout(peer, 0, settings_.peerTimeoutMs, settings_.peerTimeoutMs);
    // ENet shrinks a peer's send window when its round trip wobbles, which
    // holds back reliable calls behind pictures for whole round trips. Our
    // traffic is small and steady: keep the window open (both directions).
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
    // ENet keeps a plain pointer. The Peer stays at this address when its unique_ptr moves into
    // the map, and forget clears the pointer before destroying it.
    peer->data = p.get();
    engine::logInfo("event=connected player={} address={}", p->id, address);
    peers_.emplace(p->id, std::move(p));
    serving_->peers++;
    counters_.peers.store(peers_.size());
}

void RoomServer::onDisconnect(ENetPeer* peer) {
    auto* p = static_cast<Peer*>(peer->data);
    if (!p) return;
    engine::logInfo("event=disconnected player={} address={} in_room={}", p->id, p->address, p->room != nullptr);
    forget(*p);
}

// Undoes all that onConnect counted and takes the player out of its room. The erase destroys p, so
// it comes after the last use of p, and callers must not touch p afterwards.
void RoomServer::forget(Peer& p) {
    p.peer->data = nullptr;
    if (p.room) leave(p, false);
    addresses_.releasePeer(p.host);
    p.service->peers--;
    peers_.erase(p.id);
    counters_.peers.store(peers_.size());
}

// Size and rate are tested before decoding, so a message over either limit costs no decode. A
// dropped message leaves the connection open; only speaking before the hello closes it.
// lastMessageMs moves for accepted messages alone, so dropped ones do not keep a waiting room
// alive.
void RoomServer::onReceive(Peer& p, const ENetPacket& packet, uint8_t channel) {
    counters_.received++;
    if (p.closing) return;
    int64_t now = clock_();
    if (packet.dataLength > settings_.maxMessageBytes) return drop(p, counters_.oversized, "oversized message");
    if (!p.allowance.take(now)) return drop(p, counters_.rateLimited, "over the message rate");
    std::span<const uint8_t> data(packet.data, packet.dataLength);
    engine::Decoded<engine::ClientPacket> d = engine::decodeClientPacket(data);
    if (!d) return drop(p, counters_.malformed, engine::decodeErrorName(d.error));
    bool isStream = std::holds_alternative<engine::StreamPacket>(d.packet);
    if (channel != engine::kRoomReliableChannel && !isStream) return drop(p, counters_.malformed, "wrong channel");
    if (!p.greeted && !std::holds_alternative<engine::HelloPacket>(d.packet)) {
        engine::logWarn("event=bad_hello player={} address={} reason=\"spoke before hello\"", p.id, p.address);
        counters_.malformed++;
        return close(p, engine::RoomDisconnect::BadHello);
    }
    p.lastMessageMs = now;
    bool reliable = (packet.flags & ENET_PACKET_FLAG_RELIABLE) != 0;
    // The header is cut off because a relayed message gets a type of its own; the rest goes on as
    // the client sent it.
    dispatch(p, d.packet, data.subspan(engine::kRoomHeaderBytes), channel, reliable);
}

// std::visit picks the lambda by packet type, so a new type in the variant does not compile until
// it is handled here.
void RoomServer::dispatch(Peer& p, const engine::ClientPacket& packet, std::span<const uint8_t> body, uint8_t channel,
                          bool reliable) {
    std::visit(engine::Overload{
                   [&](const engine::HelloPacket& m) { onHello(p, m); },
                   [&](const engine::ListRoomsPacket&) { onListRooms(p); },
                   [&](const engine::CreateRoomPacket& m) { onCreateRoom(p, m); },
                   [&](const engine::JoinRandomPacket& m) { onJoinRandom(p, m); },
                   [&](const engine::JoinRoomPacket& m) { onJoinRoom(p, m); },
                   [&](const engine::LeaveRoomPacket&) {
                       if (p.room) leave(p, true);
                   },
                   [&](const engine::CloseRoomPacket&) { onCloseRoom(p); },
                   [&](const engine::RpcPacket& m) { onRpc(p, m, body); },
                   [&](const engine::InstantiatePacket& m) { onInstantiate(p, m, body); },
                   [&](const engine::StreamPacket& m) { onStream(p, m, body, channel, reliable); },
                   [&](const engine::KickPlayerPacket& m) { onKickPlayer(p, m); },
                   // Its arrival has already marked the sender as sending.
                   [&](const engine::WaitingPacket&) {},
               },
               packet);
}

void RoomServer::onHello(Peer& p, const engine::HelloPacket& m) {
    if (p.greeted) return drop(p, counters_.refused, "second hello");
    const auto& ids = settings_.applicationIds;
    // An empty list accepts every application id.
    if (!ids.empty() && std::find(ids.begin(), ids.end(), m.applicationId) == ids.end()) {
        engine::logWarn("event=bad_hello player={} address={} reason=\"unknown application id\"", p.id, p.address);
        counters_.refused++;
        return close(p, engine::RoomDisconnect::BadHello);
    }
    p.greeted = true;
    // The separator keeps the two parts distinct: id "ab" with version "c" must not share a lobby
    // with id "a" and version "bc".
    p.lobby = std::string(m.applicationId) + '\x1f' + std::string(m.gameVersion);
    engine::logInfo("event=hello player={} app=\"{}\" version=\"{}\"", p.id, m.applicationId, m.gameVersion);
    engine::encodeWelcome(p.id, settings_.maxMessageBytes, settings_.maxPlayersPerRoom, templateViews_, out_);
    send(p, out_);
}

void RoomServer::onListRooms(Peer& p) {
    // The list holds views into the rooms, so it is encoded at once, before any room changes.
    rooms_.list(p.lobby, engine::kMaxListedRooms, listScratch_);
    engine::encodeRoomList(listScratch_, out_);
    send(p, out_);
}

void RoomServer::onCreateRoom(Peer& p, const engine::CreateRoomPacket& m) {
    if (p.room) return fail(p, RoomMessage::CreateRoom, RoomError::AlreadyInRoom);
    if (m.maxPlayers < 2 || m.maxPlayers > settings_.maxPlayersPerRoom)
        return fail(p, RoomMessage::CreateRoom, RoomError::BadRequest);
    if (Room* room = createRoomFor(p, m.name, m.maxPlayers, RoomMessage::CreateRoom)) enter(p, *room, true);
}

// With createIfNone set, only a room with a recently heard master is taken and a new room is the
// fallback. Without it, a quiet master will do, and failing that the request fails.
void RoomServer::onJoinRandom(Peer& p, const engine::JoinRandomPacket& m) {
    if (p.room) return fail(p, RoomMessage::JoinRandom, RoomError::AlreadyInRoom);
    // A fresh room of its own serves a quick match better than one whose
    // master has gone quiet: that master may never start the race.
    if (Room* room = quickMatchFor(p, !m.createIfNone)) return enter(p, *room, false);
    if (!m.createIfNone) return fail(p, RoomMessage::JoinRandom, RoomError::NoOpenRoom);
    if (Room* room = createRoomFor(p, {}, settings_.maxPlayersPerRoom, RoomMessage::JoinRandom)) enter(p, *room, true);
}

// The first pass wants a master heard from within activeMasterMs, the second, run only for
// anyLive, drops that demand. With 5000 ms, a master last heard 6000 ms ago fails the first pass
// but can pass the second. Both skip rooms that kicked this player.
Room* RoomServer::quickMatchFor(const Peer& p, bool anyLive) {
    int64_t now = clock_();
    auto masterOf = [&](const Room& r) -> const Peer* {
        const Peer* m = peerOf(r.master());
        return m && !r.wasKicked(p.id) && isLive(*m) ? m : nullptr;
    };
    auto sending = [&](const Room& r) {
        const Peer* m = masterOf(r);
        return m && now - m->lastMessageMs <= settings_.activeMasterMs;
    };
    if (Room* room = rooms_.findOpen(p.lobby, sending)) return room;
    return anyLive ? rooms_.findOpen(p.lobby, [&](const Room& r) { return masterOf(r) != nullptr; }) : nullptr;
}

bool RoomServer::isLive(const Peer& master) const {
    return !master.closing && queuedFor(master) <= settings_.maxQueuedBytesPerPeer;
}

void RoomServer::onJoinRoom(Peer& p, const engine::JoinRoomPacket& m) {
    if (p.room) return fail(p, RoomMessage::JoinRoom, RoomError::AlreadyInRoom);
    Room* room = rooms_.find(p.lobby, m.name);
    if (!room) return fail(p, RoomMessage::JoinRoom, RoomError::NotFound);
    // A kicked player gets the same answer as for a closed room.
    if (!room->open || room->wasKicked(p.id)) return fail(p, RoomMessage::JoinRoom, RoomError::Closed);
    if (room->full()) return fail(p, RoomMessage::JoinRoom, RoomError::Full);
    enter(p, *room, false);
}

void RoomServer::onCloseRoom(Peer& p) {
    if (!p.room || p.room->master() != p.id) return drop(p, counters_.refused, "close by a non-master");
    p.room->open = false;
    engine::logInfo("event=room_closed room=\"{}\" player={}", p.room->name, p.id);
}

void RoomServer::onKickPlayer(Peer& p, const engine::KickPlayerPacket& m) {
    if (!p.room || p.room->master() != p.id) return drop(p, counters_.refused, "kick by a non-master");
    Peer* target = m.player == p.id || !p.room->has(m.player) ? nullptr : peerOf(m.player);
    if (!target) return drop(p, counters_.refused, "kick of a player not in the room");
    Room& room = *p.room;
    if (room.kicked.size() >= kMaxKickedPerRoom) room.kicked.erase(room.kicked.begin());
    room.kicked.push_back(target->id);
    counters_.kicked++;
    engine::logInfo("event=player_kicked room=\"{}\" player={} by={}", room.name, target->id, p.id);
    // The master stays inside, so this leave cannot empty the room. The target hears the same
    // message as after leaving by itself.
    leave(*target, true);
}

// Goes to the master alone or to everyone but the sender. A master that targets the master gets
// its own call back, since that path leaves nobody out.
void RoomServer::onRpc(Peer& p, const engine::RpcPacket& m, std::span<const uint8_t> body) {
    if (!p.room) return drop(p, counters_.refused, "remote call outside a room");
    engine::encodeRelayed(RoomMessage::RpcFrom, p.id, body, out_);
    if (m.target == engine::RpcTarget::Master) {
        if (Peer* master = peerOf(p.room->master()); master && queue(*master, out_, engine::kRoomReliableChannel, true))
            counters_.relayed++;
    } else {
        sendToRoom(*p.room, p.id, out_, engine::kRoomReliableChannel, true);
    }
}

void RoomServer::onInstantiate(Peer& p, const engine::InstantiatePacket& m, std::span<const uint8_t> body) {
    if (!p.room) return drop(p, counters_.refused, "instantiation outside a room");
    if (!templateAllowed(m.templateName)) return drop(p, counters_.refused, "template not allowed");
    // Ids need to be unique only per owner: two players may both use 1.
    if (p.room->object(p.id, m.objectId)) return drop(p, counters_.refused, "object id already used");
    if (p.room->objectsOf(p.id) >= settings_.maxObjectsPerPlayer) return drop(p, counters_.refused, "too many objects");
    engine::encodeRelayed(RoomMessage::Instantiated, p.id, body, out_);
    // Keeps a copy of out_, which the next message overwrites; enter sends these bytes to each
    // later joiner.
    p.room->objects.push_back({p.id, m.objectId, out_});
    sendToRoom(*p.room, p.id, out_, engine::kRoomReliableChannel, true);
}

void RoomServer::onStream(Peer& p, const engine::StreamPacket& m, std::span<const uint8_t> body, uint8_t channel,
                          bool reliable) {
    if (!p.room || !p.room->object(p.id, m.objectId)) return drop(p, counters_.refused, "stream of an object not owned");
    engine::encodeRelayed(RoomMessage::StreamFrom, p.id, body, out_);
    // Streams keep the channel and reliability they came with. Nothing is stored, so a later
    // joiner learns the state from the next update.
    sendToRoom(*p.room, p.id, out_, channel, reliable);
}

// Creates a room charged to the player's address, or answers the request itself and returns null,
// so callers add no reply. The request type is passed in because CreateRoom and JoinRandom both
// end here. The caller must then call enter, since only a leaving player removes a room.
Room* RoomServer::createRoomFor(Peer& p, std::string_view name, uint8_t maxPlayers, RoomMessage request) {
    if (rooms_.size() >= settings_.maxRooms) {
        engine::logWarn("event=room_limit rooms={} player={}; raise maxRooms in the settings file", rooms_.size(), p.id);
        fail(p, request, RoomError::ServerFull);
        return nullptr;
    }
    if (!addresses_.mayHoldRoom(p.host)) {
        if (isPowerOfTwo(++counters_.addressLimited))
            engine::logWarn("event=room_limit player={} address={} reason=\"{} rooms from this address; raise "
                            "maxRoomsPerAddress in the settings file\" refusals={}",
                            p.id, p.address, settings_.maxRoomsPerAddress, counters_.addressLimited.load());
        fail(p, request, RoomError::ServerFull);
        return nullptr;
    }
    Room* room = rooms_.create(p.lobby, name, maxPlayers);
    if (!room) {
        fail(p, request, RoomError::NameTaken);
        return nullptr;
    }
    // Kept in the room because the creator may leave first, and the count must go back to the
    // address that was charged.
    room->holder = p.host;
    addresses_.holdRoom(p.host);
    counters_.rooms.store(rooms_.size());
    engine::logInfo("event=room_created room=\"{}\" player={} max_players={}", room->name, p.id, maxPlayers);
    return room;
}

// The player is added before the packets are built, so the list and count include the newcomer.
// The joiner gets the member list before the objects, so the owners are known by then.
void RoomServer::enter(Peer& p, Room& room, bool created) {
    room.players.push_back(p.id);
    p.room = &room;
    engine::logInfo("event=room_joined room=\"{}\" player={} players={}", room.name, p.id, room.players.size());
    engine::RoomInfo info{room.name, static_cast<uint8_t>(room.players.size()), room.maxPlayers, room.open};
    engine::encodeRoomJoined(info, created, room.master(), room.players, out_);
    send(p, out_);
    engine::encodePlayerJoined(p.id, out_);
    sendToRoom(room, p.id, out_, engine::kRoomReliableChannel, true);
    for (const NetObject& o : room.objects) send(p, o.instantiated);
}

// Needs p to be in a room. The player is taken out before anything is broadcast, so master()
// already names the successor: with players 4, 7 and 9, when 4 leaves the others hear that 7 is
// master. An emptied room is removed, and room must not be used after that.
void RoomServer::leave(Peer& p, bool tellLeaver) {
    Room& room = *p.room;
    p.room = nullptr;
    // Read before the erase, since master() is simply the first in the list.
    bool wasMaster = room.master() == p.id;
    std::erase(room.players, p.id);
    std::erase_if(room.objects, [&](const NetObject& o) { return o.owner == p.id; });
    engine::logInfo("event=room_left room=\"{}\" player={} players={}", room.name, p.id, room.players.size());
    if (tellLeaver) {
        engine::encodeLeftRoom(out_);
        send(p, out_);
    }
    if (room.players.empty()) {
        engine::logInfo("event=room_removed room=\"{}\"", room.name);
        // Has to come before remove, which destroys the room and its holder.
        addresses_.releaseRoom(room.holder);
        rooms_.remove(room);
        counters_.rooms.store(rooms_.size());
        return;
    }
    if (wasMaster) moveRoomToNewMaster(room);
    engine::encodePlayerLeft(p.id, room.master(), out_);
    sendToRoom(room, 0, out_, engine::kRoomReliableChannel, true);
}

// Shifts the room's count to the new master's address without asking mayHoldRoom, since the room
// already exists. With a limit of 2, an address may so reach 3 and must fall to 1 before it can
// create another.
void RoomServer::moveRoomToNewMaster(Room& room) {
    Peer* master = peerOf(room.master());
    if (!master) return;
    addresses_.releaseRoom(room.holder);
    room.holder = master->host;
    addresses_.holdRoom(room.holder);
}

// Tells the client which request failed and why, whereas drop discards a message without a reply.
void RoomServer::fail(Peer& p, RoomMessage request, RoomError error) {
    engine::logInfo("event=request_failed player={} request={} error=\"{}\"", p.id, static_cast<int>(request),
                    engine::roomErrorName(error));
    engine::encodeRequestFailed(request, error, out_);
    send(p, out_);
}

// Counts in the given server counter and in the player's own total. The log follows that total, so
// the fourth drop is logged with its reason whatever the first three were for.
void RoomServer::drop(Peer& p, std::atomic<uint64_t>& counter, std::string_view why) {
    counter++;
    uint64_t n = ++p.drops;
    if (isPowerOfTwo(n))
        engine::logWarn("event=dropped player={} address={} reason=\"{}\" drops={}", p.id, p.address, why, n);
}

// Starts an orderly disconnect. The Peer stays in peers_ until onDisconnect forgets it, and
// closing makes onReceive ignore what arrives meanwhile.
void RoomServer::close(Peer& p, engine::RoomDisconnect why) {
    p.closing = true;
    enet_peer_disconnect(p.peer, static_cast<uint32_t>(why));
}

void RoomServer::housekeeping(Service& s, int64_t now) {
    if (now < s.nextHousekeepingMs) return;
    s.nextHousekeepingMs = now + kHousekeepingMs;
    // Nothing in this loop may erase from peers_: slow peers are only listed and closed ones only
    // marked. dropCutOffs does the erasing afterwards.
    for (auto& [id, p] : peers_) {
        // Closing a peer touches its ENet host, which belongs to that service's thread.
        if (p->service != &s) continue;
        checkBacklog(*p, now);
        expireIdleWaiting(*p, now);
        if (p->greeted || p->closing || now - p->connectedMs < settings_.helloTimeoutMs) continue;
        engine::logWarn("event=hello_timeout player={} address={}", p->id, p->address);
        close(*p, engine::RoomDisconnect::HelloTimeout);
    }
    dropCutOffs(s);
    queues_.returnMemoryAfterLargeDrain();
    // The time is shared, so whichever service gets here first logs for all of them.
    if (now >= nextStatsMs_) {
        nextStatsMs_ = now + settings_.statsIntervalSeconds * 1000;
        logStats();
    }
}

// Tolerates a backlog over the limit for slowPeerGraceMs, starting anew whenever a pass finds it
// back within. With 3000 ms, a peer first seen over at 10000 is cut off by the first pass at or
// after 13000.
void RoomServer::checkBacklog(Peer& p, int64_t now) {
    if (queuedFor(p) <= settings_.maxQueuedBytesPerPeer) {
        p.overCapSinceMs.reset();
        return;
    }
    if (!p.overCapSinceMs) p.overCapSinceMs = now;
    if (now - *p.overCapSinceMs >= settings_.slowPeerGraceMs) cutOff(p);
}

// Takes a silent player out of a room it waits in alone, which removes the room. The connection
// stays open. Any accepted message, WaitingPacket included, restarts the time.
void RoomServer::expireIdleWaiting(Peer& p, int64_t now) {
    if (!p.room || p.room->players.size() != 1 || p.closing || now - p.lastMessageMs < settings_.idleWaitingRoomMs)
        return;
    counters_.expiredRooms++;
    engine::logInfo("event=room_expired room=\"{}\" player={} idle_ms={}", p.room->name, p.id, now - p.lastMessageMs);
    leave(p, true);
}

void RoomServer::logStats() const {
    ServerCounts c = counters_.snapshot();
    engine::logInfo("event=stats peers={} rooms={} received={} relayed={} malformed={} oversized={} rate_limited={} "
                    "refused={} queued_bytes={} queue_peak_bytes={} shed={} slow_peers={} address_limited={} "
                    "expired_rooms={} kicked={}",
                    c.peers, c.rooms, c.received, c.relayed, c.malformed, c.oversized, c.rateLimited, c.refused,
                    c.queuedBytes, c.queuePeakBytes, c.shed, c.slowPeers, c.addressLimited, c.expiredRooms, c.kicked);
}

// Only marks and lists the peer, because callers may be walking a room or peers_. Its own service
// removes it later and is woken if another thread is acting. The flag prevents a second listing.
void RoomServer::cutOff(Peer& p) {
    if (p.cutOff) return;
    p.cutOff = true;
    p.closing = true;
    p.service->cutOffs.push_back(p.id);
    if (p.service != serving_) wakeLater(*p.service);
}

void RoomServer::dropCutOffs(Service& s) {
    // Outside any room iteration: leaving a room sends to the others, which
    // may cut off another peer and lengthen the list.
    for (size_t i = 0; i < s.cutOffs.size(); ++i) {
        // Listed by id because the peer may have been forgotten since.
        Peer* p = peerOf(s.cutOffs[i]);
        if (!p) continue;
        counters_.slowPeers++;
        engine::logWarn("event=slow_peer player={} address={} queued_bytes={} reason=\"backlog over {} bytes; raise "
                        "maxQueuedBytesPerPeer in the settings file if honest peers see this\"",
                        p->id, p->address, queuedFor(*p), settings_.maxQueuedBytesPerPeer);
        ENetPeer* peer = p->peer;
        // enet_peer_disconnect_now raises no disconnect event, so room and counts are settled
        // here. This destroys p, hence the ENet pointer saved above.
        forget(*p);
        // Now, not behind the backlog: resetting the peer frees what it holds.
        enet_peer_disconnect_now(peer, static_cast<uint32_t>(engine::RoomDisconnect::TooSlow));
    }
    s.cutOffs.clear();
}

void RoomServer::send(Peer& to, const std::vector<uint8_t>& bytes) { queue(to, bytes, engine::kRoomReliableChannel, true); }

void RoomServer::sendToRoom(const Room& room, PlayerId except, const std::vector<uint8_t>& bytes, uint8_t channel,
                            bool reliable) {
    // A packet of its own for each receiver, counted against that receiver's backlog.
    for (PlayerId id : room.players) {
        if (id == except) continue;
        // queue may mark a receiver for cut-off but removes nobody, so room.players stays
        // unchanged during the loop.
        if (Peer* to = peerOf(id); to && queue(*to, bytes, channel, reliable)) counters_.relayed++;
    }
}

// Decides by the receiver's backlog. With a limit of 100000 bytes, unreliable packets are shed
// once more than 50000 are queued, and a packet that would pass 200000 cuts the peer off at once;
// between 100000 and that, checkBacklog's grace time decides. True means handed to ENet or to an
// outbox, not delivered.
bool RoomServer::queue(Peer& to, const std::vector<uint8_t>& bytes, uint8_t channel, bool reliable) {
    if (to.cutOff) return false;
    size_t queued = queuedFor(to);
    // A peer that cannot keep up loses its unreliable updates first: they are
    // the ones the game can do without.
    if (!reliable && queued > settings_.maxQueuedBytesPerPeer / 2) {
        counters_.shed++;
        return false;
    }
    if (queued + bytes.size() > 2u * settings_.maxQueuedBytesPerPeer) {
        cutOff(to);
        return false;
    }
    ENetPacket* packet = queues_.make(slotOf(to), bytes, reliable);
    Service& s = *to.service;
    // ENet's hosts are not shared between threads: another thread's player
    // gets it through that thread.
    if (&s != serving_) {
        // A filled outbox already has a wake-up asked for, so only its first packet needs one.
        if (s.outbox.empty()) wakeLater(s);
        s.outbox.push_back({to.id, to.peer, channel, packet});
        return true;
    }
    // Behind what other threads queued for the same player before.
    deliverOutbox(s);
    if (enet_peer_send(to.peer, channel, packet) == 0) return true;
    enet_packet_destroy(packet);
    return false;
}

// The peer's index in its host's array plus the host's first slot: index 3 with firstSlot 100
// gives 103. The slot belongs to the ENet peer, so a later player on it gets the same number.
size_t RoomServer::slotOf(const Peer& p) const {
    return p.service->firstSlot + static_cast<size_t>(p.peer - p.service->host->peers);
}

size_t RoomServer::queuedFor(const Peer& p) const { return queues_.bytes(slotOf(p)); }

// Rooms, outboxes and cut-off lists store ids, so each use looks the player up again; null means
// it is gone.
RoomServer::Peer* RoomServer::peerOf(PlayerId id) {
    auto it = peers_.find(id);
    return it == peers_.end() ? nullptr : it->second.get();
}

// The match is exact, and unlike with application ids an empty list allows nothing.
bool RoomServer::templateAllowed(std::string_view name) const {
    return std::find(settings_.allowedTemplates.begin(), settings_.allowedTemplates.end(), name) !=
           settings_.allowedTemplates.end();
}

}  // namespace rooms
