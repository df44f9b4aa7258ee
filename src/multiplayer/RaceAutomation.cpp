/*
 * Adds a "race" object to the automation dump, for scripts that follow an online race from
 * outside. The helpers turn the manager, the shared name list and the race record into plain
 * values and change nothing. Values that do not apply are written as null, and without a manager
 * the whole object is left out.
 */
#include "multiplayer/RaceAutomation.h"

#include <nlohmann/json.hpp>

#include "core/Modules.h"
#include "multiplayer/MessageNetwork.h"
#include "multiplayer/NetworkMagnager.h"
#include "multiplayer/RaceRecord.h"
#include "platform/automation/Automation.h"
#include "platform/net/rooms/RoomClient.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace {
// The race flag is tested first and wins over the connection state. InRoom leaves the switch and
// is split further: one player gives "waiting", two give "matched", and "starting" follows once
// the syncServer step is set.
const char* State(const NetworkMagnager& manager) {
    if (Modules::startViewOnline) return "racing";
    const engine::RoomClient* c = manager.Client();
    if (!c) return "offline";
    switch (c->state()) {
        case engine::RoomClient::State::Disconnected: return "offline";
        case engine::RoomClient::State::Connecting: return "connecting";
        case engine::RoomClient::State::Lobby: return "lobby";
        case engine::RoomClient::State::Joining: return "joining";
        case engine::RoomClient::State::Leaving: return "leaving";
        case engine::RoomClient::State::InRoom: break;
    }
    if (manager.Peer() == 0) return "waiting";
    return manager.Steps().syncServer ? "starting" : "matched";
}

// The rooms dialog's short message while it shows.
engine::Json Message(const NetworkMagnager& manager) {
    auto* rooms = manager.networkBox ? manager.networkBox->getComponent<MessageNetwork>() : nullptr;
    // Null unless the message box is really visible, so text left from an earlier message is not
    // reported.
    if (!rooms || !rooms->quickMessageBox || !rooms->quickMessageBox->activeInHierarchy() || !rooms->textContentMessage)
        return nullptr;
    return rooms->textContentMessage->text();
}

engine::Json Opponent(const NetworkMagnager& manager) {
    const engine::RoomClient* c = manager.Client();
    if (!c || Modules::listNamePlayer.size() < 2) return nullptr;
    // Same order as in MessageRoom: the master's opponent is at index 1, the second player's at
    // index 0.
    return Modules::listNamePlayer[c->isMaster() ? 1 : 0];
}
}  // namespace

void AddRaceAutomation(engine::Automation& a) {
    a.addDumpProvider([](engine::Json& out) {
        // Looked up at each dump instead of captured, so the provider keeps working when the
        // scene's manager is replaced.
        NetworkMagnager* manager = NetworkMagnager::Find();
        if (!manager) return;
        const RaceRecord& r = RaceRecord::Current();
        const engine::RoomClient* c = manager->Client();
        out["race"] = {{"state", State(*manager)},
                       {"master", c && c->isMaster()},
                       {"opponent", Opponent(*manager)},
                       {"picturesSent", r.picturesSent},
                       {"picturesReceived", r.picturesReceived},
                       {"picturesShown", r.picturesShown},
                       {"result", r.result.empty() ? engine::Json(nullptr) : engine::Json(r.result)},
                       {"message", Message(*manager)}};
    });
}
