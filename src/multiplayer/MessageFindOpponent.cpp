/*
 * Runs the quick match as a chain of delayed calls. CallStart resets the state and makes the first
 * CheckRooms, which schedules itself again until the room holds two players and then passes on to
 * RunCountTime. That counts down and starts the game through NetworkMagnager. The flag randomRoom
 * records that a room request is out, and the failure callbacks clear it so that a later check may
 * ask again.
 */
#include "multiplayer/MessageFindOpponent.h"

#include <string>

#include "core/Modules.h"
#include "multiplayer/MessageNetwork.h"
#include "multiplayer/NetworkMagnager.h"
#include "multiplayer/RaceTuning.h"
#include "multiplayer/RunEffectViewEnemy.h"
#include "platform/net/rooms/RoomClient.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DialogBox.h"

void MessageFindOpponent::RegisterOperations(engine::Operations<MessageFindOpponent>& ops) {
    ops.add("CallStart", &MessageFindOpponent::CallStart);
    ops.add("CheckRooms", &MessageFindOpponent::CheckRooms);
    ops.add("RunCountTime", &MessageFindOpponent::RunCountTime);
    ops.add("ButtonCloseBox", &MessageFindOpponent::ButtonCloseBox);
    ops.add("ButtonRooms", &MessageFindOpponent::ButtonRooms);
}

void MessageFindOpponent::CallStart() {
    // Ends a chain left from an earlier opening; two chains at once would count down twice as
    // fast.
    cancelInvoke();
    if (NetworkMagnager* manager = NetworkMagnager::Find()) manager->Connect();
    // Cleared before ShowAvatars, or the previous opponent's picture would show while waiting.
    Modules::fbEnemyAvatar = nullptr;
    ShowAvatars();
    if (iconLoading) {
        iconLoading->setActive(true);
        iconLoading->sendMessage("CallStart");
    }
    if (numLoading) numLoading->object().setActive(false);
    countTime = LoadedRaceTuning().countdown;
    randomRoom = false;
    isClose = false;
    CheckRooms();
}

void MessageFindOpponent::ShowAvatars() {
    // The player has no picture of its own in this game; the opponent's may have come with the match.
    if (myAvatar) myAvatar->sprite = Modules::iconAvatarNull;
    if (!enemyAvatar) return;
    if (Modules::fbEnemyAvatar) {
        // The picture is added under one fixed sprite name, which the image then refers to.
        engine::SpriteLibrary::of(world()).add(RunEffectViewEnemy::kEnemyAvatarSprite, *Modules::fbEnemyAvatar);
        enemyAvatar->sprite = RunEffectViewEnemy::kEnemyAvatarSprite;
    } else {
        enemyAvatar->sprite = Modules::iconAvatarNull;
    }
}

void MessageFindOpponent::CheckRooms() {
    NetworkMagnager* manager = NetworkMagnager::Find();
    engine::RoomClient* client = manager ? manager->Client() : nullptr;
    const float every = LoadedRaceTuning().roomCheckSeconds;
    if (client && !client->inRoom() && client->inLobby() && !randomRoom) {
        // The manager is told whose request this is before the request goes out.
        manager->RequestRoom(NetworkMagnager::RoomRequest::quickMatch);
        // Stays false when the request could not be made, so the next check tries again.
        randomRoom = client->joinOrCreateRandomRoom();
    }
    // From here the countdown replaces the checks: the return below skips the call that would
    // schedule another one.
    if (client && client->inRoom() && client->room().players.size() == 2) {
        manager->SyncAvatar();
        if (iconLoading) iconLoading->setActive(false);
        if (numLoading) {
            numLoading->object().setActive(true);
            numLoading->setText(std::to_string(countTime));
        }
        invoke("RunCountTime", LoadedRaceTuning().countdownStepSeconds);
        return;
    }
    invoke("CheckRooms", every);
}

void MessageFindOpponent::RunCountTime() {
    // With a countdown of 3, CheckRooms has already shown 3, so three steps show 2, 1 and 0, and
    // the step that shows 0 also starts the game.
    countTime -= 1;
    if (numLoading) numLoading->setText(std::to_string(countTime));
    if (countTime > 0) {
        invoke("RunCountTime", LoadedRaceTuning().countdownStepSeconds);
        return;
    }
    cancelInvoke();
    if (NetworkMagnager* manager = NetworkMagnager::Find()) {
        // Armed before StartGame, so the watchdog already covers the start itself.
        manager->ArmStartWatchdog();
        manager->StartGame();
    }
}

void MessageFindOpponent::ButtonCloseBox() {
    cancelInvoke();
    CloseDialog(&object());
    if (NetworkMagnager* manager = NetworkMagnager::Find()) manager->CancelRoom();
    Modules::PlayAudioClipFree(Modules::audioButton);
    // A random join that fails after this point no longer creates a room, as OnRandomJoinFailed
    // checks this flag.
    isClose = true;
}

void MessageFindOpponent::ButtonRooms() {
    // Closing comes first, so the quick match's room is cancelled before the rooms dialog starts
    // asking for its own.
    ButtonCloseBox();
    if (!roomsDialog) return;
    if (auto* rooms = roomsDialog->getComponent<MessageNetwork>()) rooms->CallStart();
    OpenDialog(roomsDialog);
}

void MessageFindOpponent::OnRandomJoinFailed() {
    NetworkMagnager* manager = NetworkMagnager::Find();
    engine::RoomClient* client = manager ? manager->Client() : nullptr;
    if (isClose || !client) return;
    if (!client->createRoom("")) randomRoom = false;  // the next check asks again
}

// Lets the next CheckRooms send a new request.
void MessageFindOpponent::OnCreateFailed() { randomRoom = false; }
