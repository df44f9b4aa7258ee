#pragma once
// The race's one link to the room service, in the game scene: it answers the
// service's callbacks, carries the race's room messages and runs the start
// handshake that creates the two live-view objects. Everything a peer sends
// is taken only from the player it may come from, once, in its turn, and only
// while the room is full and the race not yet running (RaceSteps); the rest
// is logged and dropped.
#include <string>

#include "hero/HeroServices.h"
#include "multiplayer/RaceSteps.h"
#include "platform/net/rooms/RoomListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class RoomClient;
class RoomSystem;
class SceneObject;
class Image;
}  // namespace engine

class MessageFindOpponent;

class NetworkMagnager : public engine::ComponentOf<NetworkMagnager>, private engine::RoomListener, public HeroRace {
public:
    // Who asked for the room being entered: the quick match leaves a room it
    // no longer wants, the rooms dialog opens the room dialog on it.
    enum class RoomRequest { none, quickMatch, roomsDialog };

    std::string_view typeName() const override { return "NetworkMagnager"; }
    static void RegisterOperations(engine::Operations<NetworkMagnager>& ops);
    // The manager of the live scene, or null.
    static NetworkMagnager* Find();
    void onAttach() override;
    void onDetach() override;

    // ---- Scene references ----
    engine::SceneObject* messageFindBox = nullptr;
    engine::SceneObject* networkBox = nullptr;
    engine::SceneObject* roomBox = nullptr;
    engine::SceneObject* tranSyncServer = nullptr;
    engine::SceneObject* tranSyncClient = nullptr;
    engine::Image* imageShowLive = nullptr;
    engine::SceneObject* cameraRender = nullptr;
    engine::Handle syncWrite, syncRead;

    // ---- Operations of the dialogs ----
    // Connects when not connected yet; false when the request could not be made.
    bool Connect();
    void RequestRoom(RoomRequest from) { request_ = from; }
    void SyncAvatar();
    void StartGame();
    void KickPlayer();
    void CancelRoom() override;
    void ResetRoom() override;
    void DisconectNetwork();
    // Called when a countdown ends or a start is asked: the handshake must be done in time.
    void ArmStartWatchdog();
    void StartTimedOut();

    engine::RoomClient* Client() const;
    const RaceSteps& Steps() const { return steps_; }
    // The other player in a full room, 0 otherwise.
    engine::PlayerId Peer() const;

private:
    engine::RoomSystem* Rooms() const;
    MessageFindOpponent* FindBox() const;
    void BindCalls();
    void UnbindCalls();
    // The message is taken only from `from`, in a full room, before the race starts.
    bool Accept(const engine::RemoteCall& call, engine::PlayerId from, bool whileRacing = false) const;
    void Refuse(const engine::RemoteCall& call, const char* why) const;

    void OnAskJoinRoom(const engine::RemoteCall& call);
    void OnSendJoinRoom(const engine::RemoteCall& call);
    void OnSendKickPlayer(const engine::RemoteCall& call);
    void OnAvatar(const engine::RemoteCall& call);
    void OnSendSyncServer(const engine::RemoteCall& call);
    void OnSendSyncClient(const engine::RemoteCall& call);
    void OnSendStartGame(const engine::RemoteCall& call);
    void OnSendImage(const engine::RemoteCall& call);
    bool ExpectInstantiation(engine::PlayerId owner, std::string_view templateName);

    engine::Handle MakeWriter(const engine::SceneObject* templateObject);
    void MakeReader(engine::Handle copy);
    void StartRace();
    void RefreshRoomBox() const;

    void onCreatedRoom() override;
    void onJoinedRoom() override;
    void onLeftRoom() override;
    void onPlayerEnteredRoom(engine::PlayerId) override { steps_ = {}; }
    void onPlayerLeftRoom(engine::PlayerId player) override;
    void onConnectionLost(engine::RoomDisconnect why) override;
    void onJoinRandomFailed(engine::RoomError error) override;
    void onCreateRoomFailed(engine::RoomError error) override;
    void onJoinRoomFailed(engine::RoomError error) override;
    void onRemoteInstantiate(engine::PlayerId owner, const engine::InstantiatePacket& p) override;

    RaceSteps steps_;
    RoomRequest request_ = RoomRequest::none;
    engine::PlayerId kicked_ = 0;
    engine::Handle serverView_, clientView_;  // the copies the instantiation events made
    bool listening_ = false;
};
