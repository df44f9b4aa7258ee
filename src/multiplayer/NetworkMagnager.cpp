/*
 * Ties the game scene to the room service for a two-player race. onAttach registers the listener,
 * the instantiation filter and the message handlers, and onDetach takes them back. Peer and Accept
 * are the gate the message handlers go through, while steps_ records how far the handshake has
 * come, so that each step is taken once. StartGame opens the handshake on the master and a timer
 * leaves the room if it stalls. ResetRoom brings the shared names, views and dialogs back to the
 * state without a room.
 */
#include "multiplayer/NetworkMagnager.h"

#include "core/Modules.h"
#include "multiplayer/MessageFindOpponent.h"
#include "multiplayer/MessageNetwork.h"
#include "multiplayer/MessageRoom.h"
#include "multiplayer/RaceNames.h"
#include "multiplayer/RaceProtocol.h"
#include "multiplayer/RaceTuning.h"
#include "multiplayer/RunEffectViewEnemy.h"
#include "multiplayer/SendViewEnemyNew.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"
#include "platform/net/rooms/RoomSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "ui/ButtonStatus.h"
#include "ui/DialogBox.h"
#include "ui/PageMainGame.h"

void NetworkMagnager::RegisterOperations(engine::Operations<NetworkMagnager>& ops) {
    ops.add("SyncAvatar", &NetworkMagnager::SyncAvatar);
    ops.add("StartGame", &NetworkMagnager::StartGame);
    ops.add("KickPlayer", &NetworkMagnager::KickPlayer);
    ops.add("CancelRoom", &NetworkMagnager::CancelRoom);
    ops.add("ResetRoom", &NetworkMagnager::ResetRoom);
    ops.add("DisconectNetwork", &NetworkMagnager::DisconectNetwork);
    ops.add("StartTimedOut", &NetworkMagnager::StartTimedOut);
}

// Goes through the handle that onAttach stored, so callers have to be ready for null when no
// manager is attached.
NetworkMagnager* NetworkMagnager::Find() {
    engine::SceneObject* o = Modules::Resolve(Modules::networkManager);
    return o ? o->getComponent<NetworkMagnager>() : nullptr;
}

engine::RoomSystem* NetworkMagnager::Rooms() const { return world().system<engine::RoomSystem>(); }

engine::RoomClient* NetworkMagnager::Client() const {
    engine::RoomSystem* rooms = Rooms();
    return rooms ? &rooms->client() : nullptr;
}

MessageFindOpponent* NetworkMagnager::FindBox() const {
    return messageFindBox ? messageFindBox->getComponent<MessageFindOpponent>() : nullptr;
}

void NetworkMagnager::onAttach() {
    Modules::networkManager = object().handle();
    engine::ServiceSlot<HeroRace>::install(this);
    engine::RoomSystem* rooms = Rooms();
    // Without the service listening_ stays false, which makes onDetach skip the unbinding, and
    // Client gives null, which the operations below test for.
    if (!rooms) {
        engine::logWarn("network manager: the world has no room service; the online race is off");
        return;
    }
    rooms->client().addListener(*this);
    // The filter holds a raw this, as the bound calls do, so onDetach must clear it before the
    // manager goes away.
    rooms->setInstantiateFilter(
        [this](engine::PlayerId owner, std::string_view name) { return ExpectInstantiation(owner, name); });
    listening_ = true;
    BindCalls();
    if (cameraRender) cameraRender->setActive(false);
}

void NetworkMagnager::onDetach() {
    // Clears the slot only while it still holds this manager; another one installed in the
    // meantime keeps its place.
    if (engine::ServiceSlot<HeroRace>::installed() && &engine::ServiceSlot<HeroRace>::get() == this)
        engine::ServiceSlot<HeroRace>::install(nullptr);
    if (!listening_) return;
    if (engine::RoomSystem* rooms = Rooms()) {
        UnbindCalls();
        rooms->setInstantiateFilter(nullptr);
        rooms->client().removeListener(*this);
    }
    listening_ = false;
}

// Uses Rooms() without a test: onAttach calls this only after it has found the service, and
// onDetach tests it again before UnbindCalls.
void NetworkMagnager::BindCalls() {
    engine::RoomSystem& rooms = *Rooms();
    auto bind = [&](std::string_view method, void (NetworkMagnager::*handler)(const engine::RemoteCall&)) {
        rooms.bindCall(method, [this, handler](const engine::RemoteCall& c) { (this->*handler)(c); });
    };
    bind(race::kAskJoinRoom, &NetworkMagnager::OnAskJoinRoom);
    bind(race::kSendJoinRoom, &NetworkMagnager::OnSendJoinRoom);
    bind(race::kSendKickPlayer, &NetworkMagnager::OnSendKickPlayer);
    bind(race::kSendSyncAvatar, &NetworkMagnager::OnAvatar);
    bind(race::kSendNullAvatar, &NetworkMagnager::OnAvatar);
    bind(race::kSendSyncServer, &NetworkMagnager::OnSendSyncServer);
    bind(race::kSendSyncClient, &NetworkMagnager::OnSendSyncClient);
    bind(race::kSendStartGame, &NetworkMagnager::OnSendStartGame);
    bind(race::kSendImage, &NetworkMagnager::OnSendImage);
}

// This list has to name the same messages as BindCalls. One left out would keep a handler that
// points at a detached manager.
void NetworkMagnager::UnbindCalls() {
    engine::RoomSystem& rooms = *Rooms();
    for (std::string_view m : {race::kAskJoinRoom, race::kSendJoinRoom, race::kSendKickPlayer, race::kSendSyncAvatar,
                               race::kSendNullAvatar, race::kSendSyncServer, race::kSendSyncClient,
                               race::kSendStartGame, race::kSendImage})
        rooms.unbindCall(m);
}

// True means that a connection exists or is on its way, not that the lobby is reached: a client
// still connecting returns true here without a second request.
bool NetworkMagnager::Connect() {
    engine::RoomSystem* rooms = Rooms();
    if (!rooms) return false;
    if (rooms->client().state() != engine::RoomClient::State::Disconnected) return true;
    return rooms->connect(race::kGameVersion);
}

// In a room with players 3 and 7, player 3 gets 7 and player 7 gets 3. Alone, or outside a room,
// the answer is 0, which callers read as "no opponent".
engine::PlayerId NetworkMagnager::Peer() const {
    engine::RoomClient* c = Client();
    if (!c || !c->inRoom() || c->room().players.size() != 2) return 0;
    for (engine::PlayerId p : c->room().players)
        if (p != c->self()) return p;
    return 0;
}

bool NetworkMagnager::Accept(const engine::RemoteCall& call, engine::PlayerId from, bool whileRacing) const {
    // Zero is refused first because callers pass Peer() as the expected sender, and that is 0
    // while the room is not full.
    if (from == 0 || call.sender != from) {
        Refuse(call, "it did not come from the player it belongs to");
        return false;
    }
    if (Peer() == 0) {
        Refuse(call, "the room is not full");
        return false;
    }
    // The two flags must be equal: handshake messages pass only before the race, pictures
    // (whileRacing true) only during it.
    if (whileRacing != Modules::startViewOnline) {
        Refuse(call, whileRacing ? "no race is running" : "the race is already running");
        return false;
    }
    return true;
}

void NetworkMagnager::Refuse(const engine::RemoteCall& call, const char* why) const {
    engine::logWarn("race: '{}' from player {} dropped: {}", call.method, call.sender, why);
}

void NetworkMagnager::SyncAvatar() {
    // No picture of the player exists in this game, so the other side shows the empty avatar.
    if (engine::RoomClient* c = Client(); c && Peer() != 0) c->call(engine::RpcTarget::Others, race::kSendNullAvatar);
}

void NetworkMagnager::StartGame() {
    engine::RoomClient* c = Client();
    // The syncServer test makes a second press do nothing while a handshake is under way.
    if (!c || !c->isMaster() || Peer() == 0 || steps_.syncServer) return;
    if (!steps_.names) {
        engine::logWarn("race: the other player never said its name; not starting");
        return;
    }
    c->closeRoom();
    // The writer is instantiated before the message goes out, because the other side takes the
    // master's view only until kSendSyncServer has set its own syncServer step.
    syncWrite = MakeWriter(tranSyncServer);
    steps_.syncServer = true;
    c->call(engine::RpcTarget::Others, race::kSendSyncServer);
    ArmStartWatchdog();
}

void NetworkMagnager::KickPlayer() {
    engine::RoomClient* c = Client();
    engine::PlayerId peer = Peer();
    if (!c || !c->isMaster() || peer == 0 || Modules::listNamePlayer.size() < 2) return;
    c->call(engine::RpcTarget::Others, race::kSendKickPlayer, Modules::listNamePlayer[1]);
    // The server takes the player out even when its game does not listen.
    kicked_ = peer;
    // kicked_ is set before this call, since onPlayerLeftRoom compares the leaving player with it
    // to decide whether the master keeps the room.
    c->kickPlayer(peer);
}

void NetworkMagnager::CancelRoom() {
    if (engine::RoomClient* c = Client(); c && c->inRoom()) c->leaveRoom();
}

void NetworkMagnager::DisconectNetwork() {
    if (engine::RoomClient* c = Client()) c->disconnect();
}

// Cancels before arming, so one timer runs at a time and a later step gets the full handshake time
// again rather than the rest of the earlier one.
void NetworkMagnager::ArmStartWatchdog() {
    cancelInvoke("StartTimedOut");
    invoke("StartTimedOut", LoadedRaceTuning().startHandshakeSeconds);
}

void NetworkMagnager::StartTimedOut() {
    // A timer that fires after the race has begun must not throw the players out of the room.
    if (steps_.started || Modules::startViewOnline) return;
    engine::logWarn("race: the start with player {} did not complete in {} s; leaving the room", Peer(),
                    LoadedRaceTuning().startHandshakeSeconds);
    CancelRoom();
}

// Runs after leaving a room and after a lost connection, possibly halfway through a handshake, so
// each part copes with objects, boxes or a page that are not there.
void NetworkMagnager::ResetRoom() {
    cancelInvoke("StartTimedOut");
    for (engine::Handle* h : {&syncWrite, &syncRead}) {
        if (engine::SceneObject* o = Modules::Resolve(*h); o && !o->destroyPending()) o->destroy();
        *h = {};
    }
    // These handles are only dropped: the view used for reading is also in syncRead and was
    // handled by the loop above.
    serverView_ = clientView_ = {};
    if (cameraRender) cameraRender->setActive(false);
    Modules::listNamePlayer.clear();
    // Fresh steps let the next room run the whole handshake again; old flags would make its
    // messages look like repeats.
    steps_ = {};
    kicked_ = 0;
    request_ = RoomRequest::none;
    engine::SceneObject* panel = Modules::Resolve(Modules::panelViewEnemy);
    if (Modules::startViewOnline && panel && panel->activeInHierarchy())
        if (auto* view = panel->getComponent<RunEffectViewEnemy>()) view->StartView(false);
    PageMainGame* page = PageMainGame::Find();
    if (auto* pause = page && page->buttonPause ? page->buttonPause->getComponent<ButtonStatus>() : nullptr) pause->Enable();
    for (engine::SceneObject* box : {messageFindBox, roomBox})
        if (box && box->activeSelf()) CloseDialog(box);
}

void NetworkMagnager::RefreshRoomBox() const {
    // A closed dialog is not refreshed; onJoinedRoom resets it through CallStart before opening
    // it.
    if (roomBox && roomBox->activeSelf())
        if (auto* room = roomBox->getComponent<MessageRoom>()) room->UpdateStatus();
}
