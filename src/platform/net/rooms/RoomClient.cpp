/*
 * Runs a client's connection to the room server over ENet and tells listeners what happens. The
 * state goes from Disconnected through Connecting to Lobby once the server's welcome arrives, then
 * through Joining to InRoom and through Leaving back to Lobby. Requests only queue a message and
 * return; answers come in through service(), which must be called regularly and runs the
 * callbacks. Callbacks may call back into this class, so disconnect() and removeListener() put off
 * freeing what a running loop may still use.
 */
#include "platform/net/rooms/RoomClient.h"

#include <enet/enet.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Overload.h"
#include "platform/net/ByteReader.h"
#include "platform/net/rooms/EnetLibrary.h"

namespace engine {
namespace {

// Well inside the server's activeMasterMs (at least 2 s), so one lost beat does not matter.
constexpr int64_t kWaitingIntervalMs = 1000;

}  // namespace

RoomClient::RoomClient() { out_.reserve(4096); }

RoomClient::~RoomClient() {
    if (peer_) enet_peer_disconnect_now(peer_, static_cast<uint32_t>(RoomDisconnect::Normal));
    if (host_) {
        enet_host_flush(host_);
        enet_host_destroy(host_);
    }
}

// Kept as a plain pointer: a listener must be removed before it is destroyed, and one added twice
// is called twice.
void RoomClient::addListener(RoomListener& l) { listeners_.push_back(&l); }

void RoomClient::removeListener(RoomListener& l) {
    // During a callback the slot is only emptied, so the loop in notify stays valid.
    std::replace(listeners_.begin(), listeners_.end(), &l, static_cast<RoomListener*>(nullptr));
    if (!notifying_) std::erase(listeners_, nullptr);
}

template <class Fn>
void RoomClient::notify(Fn&& fn) {
    ++notifying_;
    // By index, with the size read afresh each time: a callback may add a listener, which can move
    // the vector, and the new one is called in this same round. Only the outermost of nested
    // notifications closes the gaps left by removals.
    for (size_t i = 0; i < listeners_.size(); ++i)
        if (RoomListener* l = listeners_[i]) fn(*l);
    if (--notifying_ == 0) std::erase(listeners_, nullptr);
}

// True only means that the attempt has begun. Its outcome comes later from service(), as
// onConnectedToServer or onConnectionLost.
bool RoomClient::connect(const RoomSettings& settings, std::string_view gameVersion) {
    if (state_ != State::Disconnected) return false;
    if (!isValidRoomName(settings.applicationId) || !isValidRoomName(gameVersion)) {
        logWarn("room service: application id '{}' or version '{}' is not 1 to {} printable bytes; not connecting",
                settings.applicationId, gameVersion, kMaxRoomNameBytes);
        return false;
    }
    initEnetOnce();
    // A reconnect from within onConnectionLost still finds the old host here, as service() frees
    // it only at its end.
    destroyHost();
    ENetAddress address{};
    address.port = settings.port;
    if (enet_address_set_host(&address, settings.host.c_str()) != 0) {
        logWarn("room service: cannot resolve '{}'; check the room server address", settings.host);
        return false;
    }
    host_ = enet_host_create(nullptr, 1, kRoomChannelCount, 0, 0);
    if (!host_) {
        logWarn("room service: no UDP socket available");
        return false;
    }
    peer_ = enet_host_connect(host_, &address, kRoomChannelCount, kRoomProtocolVersion);
    if (!peer_) {
        destroyHost();
        return false;
    }
    // With minimum and maximum equal, the connection counts as lost once reliable data has gone
    // unacknowledged for timeoutMs; the 0 keeps ENet's default retry limit.
    enet_peer_timeout(peer_, 0, settings.timeoutMs, settings.timeoutMs);
    settings_ = settings;
    gameVersion_ = std::string(gameVersion);
    state_ = State::Connecting;
    logInfo("room service: connecting to {}:{} as version '{}'", settings.host, settings.port, gameVersion);
    return true;
}

// Listeners are not told; onConnectionLost is only for connections that end without this call.
// Called from a callback, it leaves the host for service() to destroy.
void RoomClient::disconnect() {
    if (state_ == State::Disconnected) return;
    if (peer_) enet_peer_disconnect_now(peer_, static_cast<uint32_t>(RoomDisconnect::Normal));
    peer_ = nullptr;
    state_ = State::Disconnected;
    room_ = {};
    localCalls_.clear();
    if (servicing_) {
        destroyAfterService_ = true;
    } else {
        destroyHost();
    }
}

void RoomClient::destroyHost() {
    if (!host_) return;
    enet_host_flush(host_);
    enet_host_destroy(host_);
    host_ = nullptr;
    destroyAfterService_ = false;
}

// Never waits: the timeout of 0 takes only events that are already there. Calls to oneself go
// first, and a disconnect in a callback ends the loop before the old host is used again.
void RoomClient::service() {
    servicing_ = true;
    deliverLocalCalls();
    ENetEvent e;
    while (host_ && !destroyAfterService_ && enet_host_service(host_, &e, 0) > 0) handle(e);
    if (!destroyAfterService_) sayStillWaiting();
    servicing_ = false;
    if (destroyAfterService_) destroyHost();
}

void RoomClient::flush() {
    if (host_ && !destroyAfterService_) enet_host_flush(host_);
}

int RoomClient::socketHandle() const { return host_ ? static_cast<int>(host_->socket) : -1; }

void RoomClient::deliverLocalCalls() {
    if (localCalls_.empty()) return;
    // Handlers may add calls of their own; those wait for the next service().
    std::vector<LocalCall> due;
    due.swap(localCalls_);
    for (const LocalCall& c : due) {
        // A handler that leaves the room or disconnects drops the calls still due.
        if (state_ != State::InRoom) break;
        RemoteCall call{self_, c.method, c.kind, c.argument};
        notify([&](RoomListener& l) { l.onRemoteCall(call); });
    }
}

void RoomClient::sayStillWaiting() {
    if (!inRoom() || room_.players.size() != 1) return;
    int64_t now = clock_();
    if (now < nextWaitingMs_) return;
    // Counted from now, not from the missed time, so a long pause brings one beat and no burst:
    // due at 6000 but called at 9000, the next is at 10000.
    nextWaitingMs_ = now + kWaitingIntervalMs;
    send(WaitingPacket{}, kRoomReliableChannel, true);
}

void RoomClient::handle(const ENetEvent& e) {
    switch (e.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            logInfo("room service: connected; introducing ourselves");
            // Only the transport is up; the state stays Connecting until the server's welcome.
            send(HelloPacket{settings_.applicationId, gameVersion_}, kRoomReliableChannel, true);
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE:
            // The decoded packet has views into this data, so the ENet packet is destroyed only
            // after the callbacks have run; a listener must copy what it wants to keep.
            onPacket({e.packet->data, e.packet->dataLength});
            enet_packet_destroy(e.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT: onDisconnected(e.data); break;
        case ENET_EVENT_TYPE_NONE: break;
    }
}

void RoomClient::onDisconnected(uint32_t data) {
    peer_ = nullptr;
    // A timeout arrives as 0, and a code beyond the known ones is treated the same way.
    RoomDisconnect why = data == 0 || data > static_cast<uint32_t>(kLastRoomDisconnect) ? RoomDisconnect::Lost
                                                                                       : static_cast<RoomDisconnect>(data);
    logWarn("room service: connection lost ({})", disconnectName(why));
    state_ = State::Disconnected;
    room_ = {};
    localCalls_.clear();
    // Set before the listeners run: one that calls connect() clears it again through
    // destroyHost(), and setting it afterwards would tear down the new host.
    destroyAfterService_ = true;
    notify([&](RoomListener& l) { l.onConnectionLost(why); });
}

void RoomClient::onPacket(std::span<const uint8_t> data) {
    Decoded<ServerPacket> d = decodeServerPacket(data);
    if (!d) {
        logWarn("room service: dropped a {}-byte message from the server ({})", data.size(), decodeErrorName(d.error));
        return;
    }
    onServerPacket(d.packet);
}

void RoomClient::onServerPacket(const ServerPacket& packet) {
    std::visit(Overload{
                   [&](const WelcomePacket& p) { onWelcome(p); },
                   [&](const RoomListPacket& p) { onRoomList(p); },
                   [&](const RoomJoinedPacket& p) { onRoomJoined(p); },
                   [&](const RequestFailedPacket& p) { onRequestFailed(p); },
                   [&](const PlayerJoinedPacket& p) {
                       // Room messages may still be under way while leaving; outside InRoom they
                       // are ignored.
                       if (state_ != State::InRoom) return;
                       room_.players.push_back(p.player);
                       notify([&](RoomListener& l) { l.onPlayerEnteredRoom(p.player); });
                   },
                   [&](const PlayerLeftPacket& p) { onPlayerLeft(p); },
                   [&](const LeftRoomPacket&) {
                       state_ = State::Lobby;
                       room_ = {};
                       notify([](RoomListener& l) { l.onLeftRoom(); });
                       notify([](RoomListener& l) { l.onJoinedLobby(); });
                   },
                   [&](const RpcFromPacket& p) {
                       if (state_ != State::InRoom) return;
                       RemoteCall call{p.sender, p.call.method, p.call.kind, p.call.argument};
                       notify([&](RoomListener& l) { l.onRemoteCall(call); });
                   },
                   [&](const InstantiatedPacket& p) {
                       if (state_ == State::InRoom) notify([&](RoomListener& l) { l.onRemoteInstantiate(p.owner, p.object); });
                   },
                   [&](const StreamFromPacket& p) {
                       if (state_ == State::InRoom) notify([&](RoomListener& l) { l.onStreamUpdate(p.owner, p.update); });
                   },
               },
               packet);
}

void RoomClient::onWelcome(const WelcomePacket& p) {
    if (state_ != State::Connecting) return;
    self_ = p.self;
    maxMessageBytes_ = p.maxMessageBytes;
    allowedTemplates_.clear();
    for (std::string_view t : p.allowedTemplates) allowedTemplates_.emplace_back(t);
    state_ = State::Lobby;
    logInfo("room service: in the lobby as player {}", self_);
    notify([](RoomListener& l) { l.onConnectedToServer(); });
    notify([](RoomListener& l) { l.onJoinedLobby(); });
}

void RoomClient::onRoomList(const RoomListPacket& p) {
    roomList_.clear();
    for (const RoomInfo& r : p.rooms) roomList_.push_back({std::string(r.name), r.players, r.maxPlayers, r.open});
    notify([](RoomListener& l) { l.onRoomListUpdated(); });
}

void RoomClient::onRoomJoined(const RoomJoinedPacket& p) {
    if (state_ != State::Joining) return;
    room_.name = std::string(p.room.name);
    room_.maxPlayers = p.room.maxPlayers;
    room_.open = p.room.open;
    room_.master = p.master;
    room_.players.assign(p.players.begin(), p.players.end());
    state_ = State::InRoom;
    nextWaitingMs_ = clock_() + kWaitingIntervalMs;  // the request itself told the server we are here
    // State and room are complete before the callbacks, which may therefore send calls at once.
    // The creator gets both callbacks, onCreatedRoom first.
    if (p.created) notify([](RoomListener& l) { l.onCreatedRoom(); });
    notify([](RoomListener& l) { l.onJoinedRoom(); });
}

void RoomClient::onPlayerLeft(const PlayerLeftPacket& p) {
    if (state_ != State::InRoom) return;
    // With players 3 and 5 and master 3 leaving, listeners already see a list of just 5 and master
    // 5 when onPlayerLeftRoom(3) arrives; onMasterChanged(5) follows.
    std::erase(room_.players, p.player);
    bool masterChanged = room_.master != p.master;
    room_.master = p.master;
    notify([&](RoomListener& l) { l.onPlayerLeftRoom(p.player); });
    if (masterChanged) notify([&](RoomListener& l) { l.onMasterChanged(p.master); });
}

void RoomClient::onRequestFailed(const RequestFailedPacket& p) {
    if (state_ != State::Joining) return;
    // Back in the lobby before the callback, so a listener can answer a failed random join with a
    // new request.
    state_ = State::Lobby;
    logInfo("room service: request {} failed: {}", static_cast<int>(p.request), roomErrorName(p.error));
    switch (p.request) {
        case RoomMessage::CreateRoom: notify([&](RoomListener& l) { l.onCreateRoomFailed(p.error); }); break;
        case RoomMessage::JoinRoom: notify([&](RoomListener& l) { l.onJoinRoomFailed(p.error); }); break;
        default: notify([&](RoomListener& l) { l.onJoinRandomFailed(p.error); }); break;
    }
}

int RoomClient::pingMs() const { return peer_ && isConnected() ? static_cast<int>(peer_->roundTripTime) : 0; }

// True means queued, not delivered: the bytes go out with the next service() or flush().
bool RoomClient::send(const ClientPacket& p, uint8_t channel, bool reliable) {
    if (!peer_) return false;
    encodeClientPacket(p, out_);
    // A limit of 0 switches the check off.
    if (maxMessageBytes_ && out_.size() > maxMessageBytes_) {
        logWarn("room service: a {}-byte message exceeds the server's limit of {}; not sent", out_.size(),
                maxMessageBytes_);
        return false;
    }
    // Without the fragment flag ENet would send an unreliable packet larger than the MTU as
    // reliable fragments.
    uint32_t flags = reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    ENetPacket* packet = enet_packet_create(out_.data(), out_.size(), flags);
    // ENet takes over the packet only if the send succeeds; otherwise it must be freed here.
    if (enet_peer_send(peer_, channel, packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

// The state moves only when the message was queued, so a failed send leaves the client where it
// was, free to try again.
bool RoomClient::sendRequest(const ClientPacket& p, State next) {
    if (!send(p, kRoomReliableChannel, true)) return false;
    state_ = next;
    return true;
}

bool RoomClient::requestRoomList() {
    return isConnected() && send(ListRoomsPacket{}, kRoomReliableChannel, true);
}

bool RoomClient::createRoom(std::string_view name, int maxPlayers) {
    // The count travels as one byte: 255 is the most it can hold, and 256 would become 0.
    if (!inLobby() || !isValidRoomName(name, true) || maxPlayers < 2 || maxPlayers > 255) return false;
    return sendRequest(CreateRoomPacket{name, static_cast<uint8_t>(maxPlayers)}, State::Joining);
}

bool RoomClient::joinRandomRoom() { return inLobby() && sendRequest(JoinRandomPacket{false}, State::Joining); }

bool RoomClient::joinOrCreateRandomRoom() { return inLobby() && sendRequest(JoinRandomPacket{true}, State::Joining); }

bool RoomClient::joinRoom(std::string_view name) {
    return inLobby() && isValidRoomName(name) && sendRequest(JoinRoomPacket{name}, State::Joining);
}

bool RoomClient::leaveRoom() { return inRoom() && sendRequest(LeaveRoomPacket{}, State::Leaving); }

bool RoomClient::closeRoom() {
    if (!isMaster() || !send(CloseRoomPacket{}, kRoomReliableChannel, true)) return false;
    room_.open = false;
    return true;
}

bool RoomClient::kickPlayer(PlayerId player) {
    if (!isMaster() || player == self_ || std::find(room_.players.begin(), room_.players.end(), player) == room_.players.end())
        return false;
    return send(KickPlayerPacket{player}, kRoomReliableChannel, true);
}

bool RoomClient::sendCall(RpcTarget to, std::string_view method, RpcArgKind kind, std::span<const uint8_t> arg) {
    if (!inRoom() || !isValidRoomName(method)) return false;
    // A call to All goes out as Others; the sender's own copy is queued below and delivered by a
    // later service(), so the handler never runs inside call().
    RpcTarget wire = to == RpcTarget::All ? RpcTarget::Others : to;
    if (!send(RpcPacket{wire, method, kind, arg}, kRoomReliableChannel, true)) return false;
    // Copied, as the caller's views may be gone by then, and queued only after a successful send,
    // so a call that could not be sent does not run here either.
    if (to == RpcTarget::All) localCalls_.push_back({std::string(method), kind, {arg.begin(), arg.end()}});
    return true;
}

bool RoomClient::call(RpcTarget to, std::string_view method) { return sendCall(to, method, RpcArgKind::None, {}); }

bool RoomClient::call(RpcTarget to, std::string_view method, std::string_view text) {
    return sendCall(to, method, RpcArgKind::Text, asBytes(text));
}

bool RoomClient::callBytes(RpcTarget to, std::string_view method, std::span<const uint8_t> bytes) {
    return sendCall(to, method, RpcArgKind::Bytes, bytes);
}

bool RoomClient::sendInstantiate(const InstantiatePacket& p) {
    return inRoom() && isValidRoomName(p.templateName) && send(p, kRoomReliableChannel, true);
}

// The values must already be length-prefixed as validStreamValues() expects: they are not checked
// here, and decodeClientPacket() refuses the packet otherwise.
bool RoomClient::sendStream(uint32_t objectId, std::span<const uint8_t> values, bool reliable) {
    if (!inRoom()) return false;
    return send(StreamPacket{objectId, values}, reliable ? kRoomReliableChannel : kRoomUnreliableChannel, reliable);
}

}  // namespace engine
