/*
 * Shows a room dialog from the shared name list and the room client, and hands its buttons over to
 * the network manager. With fewer than two names UpdateStatus falls back to ResetDefault; with two
 * it shows the competitor and, for the master, enables kick and start. The dialog keeps no copy of
 * the room's state, so the manager has to call UpdateStatus after it changes the list while the
 * dialog is open.
 */
#include "multiplayer/MessageRoom.h"

#include "core/Modules.h"
#include "multiplayer/NetworkMagnager.h"
#include "platform/net/rooms/RoomClient.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/ButtonStatus.h"
#include "ui/DialogBox.h"
#include "ui/LanguageText.h"

void MessageRoom::RegisterOperations(engine::Operations<MessageRoom>& ops) {
    ops.add("CallStart", &MessageRoom::CallStart);
    ops.add("ResetDefault", &MessageRoom::ResetDefault);
    ops.add("UpdateStatus", &MessageRoom::UpdateStatus);
    ops.add("ButtonKick", &MessageRoom::ButtonKick);
    ops.add("ButtonStart", &MessageRoom::ButtonStart);
    ops.add("ButtonClose", &MessageRoom::ButtonClose);
}

void MessageRoom::ShowTitle(const char* occupancy) {
    NetworkMagnager* manager = NetworkMagnager::Find();
    engine::RoomClient* c = manager ? manager->Client() : nullptr;
    if (textTitleMessage) textTitleMessage->setText((c ? c->room().name : std::string()) + occupancy);
}

void MessageRoom::ResetDefault() {
    ShowTitle(" (1/2)");
    ShowTable(nameCompetitor, "roomCompetitor");
    for (engine::SceneObject* b : {butKick, butStart})
        if (auto* status = b ? b->getComponent<ButtonStatus>() : nullptr) status->Disable();
}

void MessageRoom::UpdateStatus() {
    if (Modules::listNamePlayer.size() < 2) return ResetDefault();
    NetworkMagnager* manager = NetworkMagnager::Find();
    engine::RoomClient* c = manager ? manager->Client() : nullptr;
    bool master = c && c->isMaster();
    ShowTitle(" (2/2)");
    // The list has the master first: with {Ann, Bob} the master reads index 1 and sees Bob, the
    // other player reads index 0 and sees Ann.
    if (nameCompetitor) nameCompetitor->setText(Modules::listNamePlayer[master ? 1 : 0]);
    // The second player's buttons stay as ResetDefault left them, disabled.
    if (!master) return;
    for (engine::SceneObject* b : {butKick, butStart})
        if (auto* status = b ? b->getComponent<ButtonStatus>() : nullptr) status->Enable();
}

void MessageRoom::ButtonKick() {
    if (NetworkMagnager* manager = NetworkMagnager::Find()) manager->KickPlayer();
    Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessageRoom::ButtonStart() {
    if (NetworkMagnager* manager = NetworkMagnager::Find()) manager->StartGame();
}

void MessageRoom::ButtonClose() {
    if (NetworkMagnager* manager = NetworkMagnager::Find()) manager->CancelRoom();
    CloseDialog(&object());
    Modules::PlayAudioClipFree(Modules::audioButton);
}
