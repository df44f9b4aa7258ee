#pragma once
// What the room client reports. Every callback runs on the main thread, from
// RoomClient::service(); views passed in are valid only during the call.
#include <span>
#include <string_view>

#include "platform/net/rooms/ClientPacket.h"
#include "platform/net/rooms/RoomProtocol.h"

namespace engine {

struct RemoteCall {
    PlayerId sender = 0;  // set by the server (or this player, for a call to all)
    std::string_view method;
    RpcArgKind kind = RpcArgKind::None;
    std::span<const uint8_t> argument;
    std::string_view text() const { return {reinterpret_cast<const char*>(argument.data()), argument.size()}; }
};

class RoomListener {
public:
    virtual ~RoomListener() = default;
    virtual void onConnectedToServer() {}
    // After connecting and after every departure from a room.
    virtual void onJoinedLobby() {}
    virtual void onRoomListUpdated() {}
    // Before onJoinedRoom, when this player's request made the room.
    virtual void onCreatedRoom() {}
    virtual void onJoinedRoom() {}
    virtual void onLeftRoom() {}
    virtual void onPlayerEnteredRoom(PlayerId) {}
    virtual void onPlayerLeftRoom(PlayerId) {}
    virtual void onMasterChanged(PlayerId) {}
    // The connection ended without disconnect() (or never came up). No
    // onLeftRoom follows: losing the connection leaves the room implicitly.
    virtual void onConnectionLost(RoomDisconnect) {}
    virtual void onCreateRoomFailed(RoomError) {}
    virtual void onJoinRoomFailed(RoomError) {}
    virtual void onJoinRandomFailed(RoomError) {}
    virtual void onRemoteCall(const RemoteCall&) {}
    virtual void onRemoteInstantiate(PlayerId /*owner*/, const InstantiatePacket&) {}
    virtual void onStreamUpdate(PlayerId /*owner*/, const StreamPacket&) {}
};

}  // namespace engine
