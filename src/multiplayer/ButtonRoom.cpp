/*
 * Hands a click on a row, with the room name stored in it, to the MessageNetwork on
 * networkManagerBox; without either, nothing happens.
 */
#include "multiplayer/ButtonRoom.h"

#include "multiplayer/MessageNetwork.h"
#include "platform/scene/SceneObject.h"

void ButtonRoom::RegisterOperations(engine::Operations<ButtonRoom>& ops) { ops.add("ClickButton", &ButtonRoom::ClickButton); }

void ButtonRoom::ClickButton() {
    if (!networkManagerBox) return;
    if (auto* rooms = networkManagerBox->getComponent<MessageNetwork>()) rooms->ButtonJoinSelect(nameRoom);
}
