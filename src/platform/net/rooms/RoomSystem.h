#pragma once
// The room service inside the frame loop: pumps the RoomClient once a frame
// on the main thread (so every callback runs there), dispatches remote calls
// by method name, and keeps the networked objects: instantiation for all
// players and their update streams at the send rate.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec.h"
#include "platform/net/rooms/RoomClient.h"
#include "platform/scene/Handle.h"
#include "platform/scene/System.h"

namespace engine {

class NetworkView;

class RoomSystem : public System, private RoomListener {
public:
    using CallHandler = std::function<void(const RemoteCall&)>;
    // Whether another player's instantiation gets a copy here.
    using InstantiateFilter = std::function<bool(PlayerId owner, std::string_view templateName)>;

    explicit RoomSystem(World& world);
    ~RoomSystem() override;

    RoomClient& client() { return client_; }
    // The stored service settings that connect() uses.
    void setServiceSettings(const RoomSettings& settings) { settings_ = settings; }
    const RoomSettings& serviceSettings() const { return settings_; }
    bool connect(std::string_view gameVersion) { return client_.connect(settings_, gameVersion); }
    void frame(World& world, float deltaSeconds) override;
    // What the frame queued (calls, updates) leaves now, not a frame later.
    void lateFrame(World&) override { client_.flush(); }

    // One handler per method name; a later bind replaces an earlier one.
    void bindCall(std::string_view method, CallHandler handler);
    void unbindCall(std::string_view method);

    // Copies the template named `templateName` here and for every other player
    // as "<template>(Clone)", owned by this player. Nothing when not in a room
    // or when the server does not allow that template.
    SceneObject* instantiate(std::string_view templateName, Vec3 position = {}, Quat rotation = {});
    // Updates per second of this player's objects (the default is 10).
    void setSendRate(float perSecond);
    // Every instantiation the server allows is copied unless a filter says no
    // (a game that expects only certain objects, from certain players).
    void setInstantiateFilter(InstantiateFilter filter) { filter_ = std::move(filter); }
    // The copy of `owner`'s object `objectId` (as an instantiation reports it), or null.
    SceneObject* objectOf(PlayerId owner, uint32_t objectId) const;
    size_t networkObjectCount() const { return objects_.size(); }

private:
    struct NetObject {
        PlayerId owner = 0;
        uint32_t id = 0;
        Handle handle;
    };

    void onRemoteCall(const RemoteCall& call) override;
    void onRemoteInstantiate(PlayerId owner, const InstantiatePacket& p) override;
    void onStreamUpdate(PlayerId owner, const StreamPacket& p) override;
    void onLeftRoom() override { destroyObjects(0, true); }
    void onConnectionLost(RoomDisconnect) override { destroyObjects(0, true); }
    void onPlayerLeftRoom(PlayerId player) override { destroyObjects(player, false); }

    SceneObject* spawn(PlayerId owner, uint32_t id, std::string_view templateName, const NetPose& pose);
    void sendUpdates();
    void destroyObjects(PlayerId owner, bool everyone);
    NetworkView* viewOf(PlayerId owner, uint32_t id) const;

    struct Binding {
        std::string method;
        CallHandler handler;
    };

    World& world_;
    RoomClient client_;
    RoomSettings settings_;
    std::vector<Binding> calls_;
    InstantiateFilter filter_;
    std::vector<std::string> warnedMethods_;
    std::vector<NetObject> objects_;
    std::vector<uint8_t> updateScratch_;
    uint32_t nextObjectId_ = 1;
    double sendInterval_ = 0.1;
    double sinceSend_ = 0;
};

}  // namespace engine
