#pragma once
// Marks an object as shared through the room service. The RoomSystem sets its
// identity when it instantiates the object for every player; the owner's
// copy sends updates, the others' copies receive them.
#include <string_view>

#include "platform/net/rooms/RoomProtocol.h"
#include "platform/scene/Component.h"

namespace engine {

class NetworkView : public ComponentOf<NetworkView> {
public:
    std::string_view typeName() const override { return "NetworkView"; }

    uint32_t viewId() const { return viewId_; }
    PlayerId owner() const { return owner_; }
    bool isMine() const { return mine_; }
    // Reliable updates always arrive, in order; unreliable ones may be lost
    // but never arrive older than one already seen.
    bool reliable() const { return reliable_; }
    void setReliable(bool on) { reliable_ = on; }

private:
    friend class RoomSystem;
    uint32_t viewId_ = 0;
    PlayerId owner_ = 0;
    bool mine_ = false;
    bool reliable_ = true;
};

}  // namespace engine
