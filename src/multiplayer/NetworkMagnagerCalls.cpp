// The network manager's side of the room messages, the start handshake and
// the room service's callbacks.
#include <optional>
#include <string>

#include "core/Modules.h"
#include "multiplayer/LivePicture.h"
#include "multiplayer/MessageFindOpponent.h"
#include "multiplayer/MessageNetwork.h"
#include "multiplayer/MessageRoom.h"
#include "multiplayer/NetworkMagnager.h"
#include "multiplayer/RaceNames.h"
#include "multiplayer/RaceProtocol.h"
#include "multiplayer/RaceRecord.h"
#include "multiplayer/RaceTuning.h"
#include "multiplayer/RunEffectViewEnemy.h"
#include "multiplayer/SendViewEnemyNew.h"
#include "online/ScorePosts.h"
#include "platform/core/Log.h"
#include "platform/net/rooms/RoomSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Picture.h"
#include "platform/scene/SceneObject.h"
#include "ui/DialogBox.h"
#include "ui/PageMainGame.h"

namespace {
// Puts a semicolon between names, so {Ann, Bob} becomes "Ann;Bob". OnSendJoinRoom cuts at the
// first semicolon.
std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& n : names) joined += (joined.empty() ? "" : ";") + n;
    return joined;
}
}  // namespace

// First step on the master: takes the second player's name, builds the list and sends it back.
// StartGame refuses to run until this has set steps_.names.
void NetworkMagnager::OnAskJoinRoom(const engine::RemoteCall& call) {
    engine::RoomClient* c = Client();
    if (!c || !c->isMaster()) return Refuse(call, "only the room's master takes names");
    if (!Accept(call, Peer())) return;
    if (steps_.askedJoin) return Refuse(call, "the name was given already");
    // An argument of another kind counts as no name, so text() is read only from a text argument.
    // A refused name leaves askedJoin unset, and a later valid one can still be taken.
    std::optional<std::string> name = call.kind == engine::RpcArgKind::Text ? ShownName(call.text()) : std::nullopt;
    if (!name) return Refuse(call, "the name is empty, too long or not text");
    steps_.askedJoin = true;
    // Set, never appended to: the list is the room's two players, the master first.
    Modules::listNamePlayer = {Modules::namePlayOnline, *name};
    c->call(engine::RpcTarget::Others, race::kSendJoinRoom, JoinNames(Modules::listNamePlayer));
    steps_.names = true;
    RefreshRoomBox();
}

// The second player's half of the name exchange, the answer to the kAskJoinRoom it sent in
// onJoinedRoom.
void NetworkMagnager::OnSendJoinRoom(const engine::RemoteCall& call) {
    engine::RoomClient* c = Client();
    if (!c || c->isMaster()) return Refuse(call, "the master makes the name list itself");
    if (!Accept(call, c->room().master)) return;
    if (!steps_.askedJoin || steps_.names) return Refuse(call, "no name list is due");
    std::string_view text = call.kind == engine::RpcArgKind::Text ? call.text() : std::string_view();
    // From "Ann;Bob" only "Ann" is used. Without a semicolon find gives npos and substr keeps the
    // whole text. This player's own name comes from its local value, not from the message.
    std::optional<std::string> master = ShownName(text.substr(0, text.find(';')));
    if (!master) return Refuse(call, "the master's name is empty, too long or not text");
    steps_.names = true;
    Modules::listNamePlayer = {*master, Modules::namePlayOnline};
    RefreshRoomBox();
}

void NetworkMagnager::OnSendKickPlayer(const engine::RemoteCall& call) {
    engine::RoomClient* c = Client();
    if (!c || c->isMaster()) return Refuse(call, "only the master kicks");
    if (!Accept(call, c->room().master)) return;
    // Leaves only when the name sent is this player's own; other text is ignored without a log
    // line.
    if (call.kind == engine::RpcArgKind::Text && call.text() == Modules::namePlayOnline) CancelRoom();
}

// Serves both avatar messages. The step is marked before decoding, so a picture that fails to
// decode still uses up the one avatar allowed in this room.
void NetworkMagnager::OnAvatar(const engine::RemoteCall& call) {
    if (!Accept(call, Peer())) return;
    if (steps_.avatar) return Refuse(call, "the avatar was sent already");
    steps_.avatar = true;
    // Cleared first, so that the null message and a failed decode both end with no picture instead
    // of an earlier opponent's.
    Modules::fbEnemyAvatar = nullptr;
    if (call.method == race::kSendSyncAvatar) {
        std::string why;
        std::optional<engine::Picture> avatar =
            call.kind == engine::RpcArgKind::Bytes
                ? DecodeAvatar(call.argument, static_cast<size_t>(LoadedRaceTuning().maxAvatarBytes), &why)
                : std::nullopt;
        if (avatar) Modules::fbEnemyAvatar = std::make_shared<const engine::Picture>(std::move(*avatar));
        else engine::logWarn("race: player {}'s avatar is not shown: {}", call.sender, why.empty() ? "not bytes" : why);
    }
    if (MessageFindOpponent* box = FindBox()) box->ShowAvatars();
}

// The second player's half of the start: it reads from the master's view, creates its own view and
// answers. The race itself waits for kSendStartGame.
void NetworkMagnager::OnSendSyncServer(const engine::RemoteCall& call) {
    engine::RoomClient* c = Client();
    if (!c || c->isMaster()) return Refuse(call, "the master starts the race itself");
    if (!Accept(call, c->room().master)) return;
    if (!steps_.names || steps_.syncServer) return Refuse(call, "the start is not due");
    steps_.syncServer = true;
    // A missing view does not stop the handshake: MakeReader then does nothing and syncRead stays
    // unset.
    if (!serverView_) engine::logWarn("race: the master's live view never arrived; its picture stays empty");
    MakeReader(serverView_);
    // Made before the answer is sent, because the master accepts this view only until the answer
    // sets its syncClient step.
    syncWrite = MakeWriter(tranSyncClient);
    // OnSendStartGame requires this flag on both sides, so it is set before the master can reply.
    steps_.syncClient = true;
    c->call(engine::RpcTarget::Master, race::kSendSyncClient);
    ArmStartWatchdog();
}

// The master's second half: with both views made it gives the start signal.
void NetworkMagnager::OnSendSyncClient(const engine::RemoteCall& call) {
    engine::RoomClient* c = Client();
    if (!c || !c->isMaster()) return Refuse(call, "only the master answers the start");
    if (!Accept(call, Peer())) return;
    if (!steps_.syncServer || steps_.syncClient) return Refuse(call, "the answer is not due");
    steps_.syncClient = true;
    if (!clientView_) engine::logWarn("race: the second player's live view never arrived; its picture stays empty");
    MakeReader(clientView_);
    // All includes the sender, so the master also starts through OnSendStartGame and both sides
    // run the same StartRace.
    c->call(engine::RpcTarget::All, race::kSendStartGame);
}

void NetworkMagnager::OnSendStartGame(const engine::RemoteCall& call) {
    engine::RoomClient* c = Client();
    if (!c) return;
    // The start signal is the master's alone. The master therefore expects it from itself, the
    // second player from the room's master.
    if (!Accept(call, c->isMaster() ? c->self() : c->room().master)) return;
    if (!steps_.syncClient || steps_.started) return Refuse(call, "the race is not due to start");
    StartRace();
}

// Accepted only while racing. Pictures are dropped when syncRead has no view behind it, as after a
// start without the peer's view.
void NetworkMagnager::OnSendImage(const engine::RemoteCall& call) {
    if (!Accept(call, Peer(), true)) return;
    engine::SceneObject* reader = Modules::Resolve(syncRead);
    auto* view = reader ? reader->getComponent<SendViewEnemyNew>() : nullptr;
    if (view && call.kind == engine::RpcArgKind::Bytes) view->ShowPicture(call.argument);
}

// Decides whether a peer's object may be created here. The second player takes the master's view
// after the names and before kSendSyncServer; the master takes the second player's view after its
// own start and before the answer. Each is taken once, and other templates are refused.
bool NetworkMagnager::ExpectInstantiation(engine::PlayerId owner, std::string_view templateName) {
    engine::RoomClient* c = Client();
    if (!c || owner == 0 || owner != Peer() || Modules::startViewOnline) return false;
    bool* seen = nullptr;
    if (templateName == race::kPreSyncServer && !c->isMaster() && steps_.names && !steps_.syncServer)
        seen = &steps_.serverView;
    if (templateName == race::kPreSyncClient && c->isMaster() && steps_.syncServer && !steps_.syncClient)
        seen = &steps_.clientView;
    if (!seen || *seen) return false;
    *seen = true;
    return true;
}

void NetworkMagnager::onRemoteInstantiate(engine::PlayerId owner, const engine::InstantiatePacket& p) {
    // The room service made the copy before telling us (it listens first).
    engine::SceneObject* copy = Rooms()->objectOf(owner, p.objectId);
    if (!copy) return;
    // Only the handle is kept now; MakeReader switches the copy to reading when its handshake step
    // comes.
    if (p.templateName == race::kPreSyncServer && !serverView_) serverView_ = copy->handle();
    if (p.templateName == race::kPreSyncClient && !clientView_) clientView_ = copy->handle();
}

// Creates this player's sending view through the room service, which is how the other side gets
// its copy. Gives an empty handle when the template, the object or its view component is missing.
engine::Handle NetworkMagnager::MakeWriter(const engine::SceneObject* templateObject) {
    if (!templateObject) return {};
    engine::SceneObject* made = Rooms()->instantiate(templateObject->name());
    auto* view = made ? made->getComponent<SendViewEnemyNew>() : nullptr;
    if (!view) return {};
    view->myImage = imageShowLive;
    view->isWriting = true;
    view->cameraRender = cameraRender ? cameraRender->getComponent<engine::Camera>() : nullptr;
    // The image, direction and camera are set before CallStart, so the view starts with its role
    // known.
    view->CallStart();
    return made->handle();
}

void NetworkMagnager::MakeReader(engine::Handle copy) {
    engine::SceneObject* o = Modules::Resolve(copy);
    auto* view = o ? o->getComponent<SendViewEnemyNew>() : nullptr;
    if (!view) return;
    view->myImage = imageShowLive;
    view->isWriting = false;
    view->CallStart();
    // Set only once a view was found, so OnSendImage never gets a handle from a failed setup.
    syncRead = copy;
}

void NetworkMagnager::StartRace() {
    // Marked even if the start fails below, so a repeated start message is refused.
    steps_.started = true;
    cancelInvoke("StartTimedOut");
    PageMainGame* page = PageMainGame::Find();
    // The race can begin only from the menu. Otherwise the player leaves the room, which ends the
    // race for the opponent too.
    if (!page || Modules::statusGame != StatusGame::menu) {
        engine::logWarn("race: the menu is not showing, so the race cannot start here; leaving the room");
        return CancelRoom();
    }
    if (cameraRender) cameraRender->setActive(true);
    // From here Accept takes pictures and refuses handshake messages, and ExpectInstantiation
    // turns down further objects.
    Modules::startViewOnline = true;
    RaceRecord::Current() = {};
    engine::logInfo("race: started against player {} as the {}", Peer(), Client()->isMaster() ? "master" : "second player");
    page->ClickPlayGame(false);
    for (engine::SceneObject* box : {messageFindBox, roomBox, networkBox})
        if (box && box->activeSelf()) CloseDialog(box);
}

void NetworkMagnager::onCreatedRoom() {
    MessageFindOpponent* box = FindBox();
    // A quick match whose box was closed while the request was under way no longer wants the room,
    // so it is left at once.
    if (request_ == RoomRequest::quickMatch && (!box || box->isClose)) return CancelRoom();
    // One name means "waiting": MessageRoom shows (1/2) until OnAskJoinRoom adds the second.
    Modules::listNamePlayer = {Modules::namePlayOnline};
}

void NetworkMagnager::onJoinedRoom() {
    // Steps of an earlier room must not count in this one.
    steps_ = {};
    kicked_ = 0;
    MessageFindOpponent* box = FindBox();
    if (request_ == RoomRequest::quickMatch && (!box || box->isClose)) return CancelRoom();
    engine::RoomClient* c = Client();
    // The second player opens the name exchange; a master sends nothing and waits to be told a
    // name.
    if (!c->isMaster()) {
        c->call(engine::RpcTarget::Master, race::kAskJoinRoom, Modules::namePlayOnline);
        steps_.askedJoin = true;
    }
    if (request_ == RoomRequest::roomsDialog && roomBox) {
        // Reset before opening, so the dialog does not show the last room's competitor.
        if (auto* room = roomBox->getComponent<MessageRoom>()) room->CallStart();
        OpenDialog(roomBox);
    }
}

void NetworkMagnager::onLeftRoom() { ResetRoom(); }

// A kicked player leaves the room open for another. Any other departure ends the room for this
// player too, after the enemy panel has been told if a race was running.
void NetworkMagnager::onPlayerLeftRoom(engine::PlayerId player) {
    if (player == kicked_) {
        // The master kicked it and stays, waiting for someone else.
        kicked_ = 0;
        steps_ = {};
        Modules::listNamePlayer = {Modules::namePlayOnline};
        return RefreshRoomBox();
    }
    if (Modules::startViewOnline)
        if (auto* panel = Modules::Resolve(Modules::panelViewEnemy))
            if (auto* view = panel->getComponent<RunEffectViewEnemy>()) view->StartView(true);
    CancelRoom();
}

void NetworkMagnager::onConnectionLost(engine::RoomDisconnect) {
    // Posted before ResetRoom, while the race flag still tells that a race was cut off; a loss
    // before the start posts nothing.
    if (Modules::startViewOnline) PostRaceResult(world(), RaceResult::Fail);
    ResetRoom();
}

void NetworkMagnager::onJoinRandomFailed(engine::RoomError error) {
    // The error goes to whoever asked: the quick match box decides its next move, the rooms dialog
    // shows the error.
    if (request_ == RoomRequest::quickMatch) {
        if (MessageFindOpponent* box = FindBox()) box->OnRandomJoinFailed();
    } else if (auto* rooms = networkBox ? networkBox->getComponent<MessageNetwork>() : nullptr) {
        rooms->ShowJoinRandomFailed(error);
    }
}

void NetworkMagnager::onCreateRoomFailed(engine::RoomError error) {
    if (request_ == RoomRequest::quickMatch) {
        if (MessageFindOpponent* box = FindBox()) box->OnCreateFailed();
    } else if (auto* rooms = networkBox ? networkBox->getComponent<MessageNetwork>() : nullptr) {
        rooms->ShowCreateFailed(error);
    }
}

void NetworkMagnager::onJoinRoomFailed(engine::RoomError error) {
    if (auto* rooms = networkBox ? networkBox->getComponent<MessageNetwork>() : nullptr) rooms->ShowJoinFailed(error);
}
