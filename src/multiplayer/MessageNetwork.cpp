/*
 * Drives the rooms dialog between the player's input and the room client. CallStart fills the
 * fields and starts a repeating request for the room list; the answer arrives through the listener
 * callback, which rebuilds the rows. The buttons check and save the names first, then announce the
 * request to NetworkMagnager and send it. A request that cannot be sent is reported at once, while
 * the server's refusals come in later through the Show...Failed methods. Both end in the same
 * quick message, which hides itself after a delay.
 */
#include "multiplayer/MessageNetwork.h"

#include "core/Modules.h"
#include "multiplayer/ButtonRoom.h"
#include "multiplayer/NetworkMagnager.h"
#include "multiplayer/RaceTuning.h"
#include "online/RankingPanel.h"
#include "platform/core/ServiceSlot.h"
#include "platform/net/rooms/RoomClient.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ObjectViews.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/DialogBox.h"
#include "ui/LanguageText.h"
#include "ui/TextLoading.h"

namespace {
constexpr engine::Color kRefusedRed{1, 0.2f, 0.2f, 1};

// Gives null when the field, its placeholder or the text component is absent, so callers need only
// one test.
engine::Text* PlaceholderOf(engine::InputField* field) {
    engine::SceneObject* o = field ? Modules::Resolve(field->placeholder) : nullptr;
    return o ? o->getComponent<engine::Text>() : nullptr;
}

// Strips spaces and tabs at both ends. In " \tBob " the first kept index is 2 and the last is 4,
// so three characters remain; a text of blanks only gives an empty string.
std::string Trimmed(const std::string& s) {
    size_t from = s.find_first_not_of(" \t"), to = s.find_last_not_of(" \t");
    return from == std::string::npos ? std::string() : s.substr(from, to - from + 1);
}
}  // namespace

void MessageNetwork::RegisterOperations(engine::Operations<MessageNetwork>& ops) {
    ops.add("CallStart", &MessageNetwork::CallStart);
    ops.add("UpdateRooms", &MessageNetwork::UpdateRooms);
    ops.add("ButtonCreateRoom", &MessageNetwork::ButtonCreateRoom);
    ops.add("ButtonJoinRandom", &MessageNetwork::ButtonJoinRandom);
    ops.add("ButtonJoinSelect", &MessageNetwork::ButtonJoinSelect);
    ops.add("HideQuickMessage", &MessageNetwork::HideQuickMessage);
    ops.add("RestorePlaceholders", &MessageNetwork::RestorePlaceholders);
    ops.add("ButtonCloseBox", &MessageNetwork::ButtonCloseBox);
    ops.add("ButtonNetwork", &MessageNetwork::ButtonNetwork);
    ops.add("ButtonRanking", &MessageNetwork::ButtonRanking);
}

void MessageNetwork::onEnable() {
    NetworkMagnager* manager = NetworkMagnager::Find();
    // The flag keeps the dialog from being added twice as a listener.
    if (engine::RoomClient* c = manager ? manager->Client() : nullptr; c && !listening_) {
        c->addListener(*this);
        listening_ = true;
    }
}

void MessageNetwork::onDisable() {
    NetworkMagnager* manager = NetworkMagnager::Find();
    if (engine::RoomClient* c = manager ? manager->Client() : nullptr; c && listening_) c->removeListener(*this);
    // Cleared even when there is no client any more, so the next onEnable can register afresh.
    listening_ = false;
}

void MessageNetwork::CallStart() {
    const RaceTuning& tuning = LoadedRaceTuning();
    // Kept for the failure messages, which are shown long after this call.
    quickSeconds_ = tuning.quickMessageSeconds;
    if (NetworkMagnager* manager = NetworkMagnager::Find()) manager->Connect();
    if (inputNamePlay) inputNamePlay->setText(Modules::namePlayOnline);
    if (inputNameRoom) inputNameRoom->setText(Modules::nameRoomOnline);
    if (engine::Text* p = PlaceholderOf(inputNamePlay)) originColorPlay = p->color;
    if (engine::Text* p = PlaceholderOf(inputNameRoom)) originColorRoom = p->color;
    if (contentFullA) contentFullA->setActive(false);
    if (loadingTextA) {
        loadingTextA->setActive(true);
        loadingTextA->sendMessage("CallStart");
    }
    if (quickMessageBox) quickMessageBox->setActive(false);
    // Makes the next list that arrives swap the loading text for the content again.
    listShown_ = false;
    ShowNetworkPanel();
    // Opening the dialog again must not leave two repeating requests running. The delay of 0 below
    // asks for the first list without waiting a whole interval.
    cancelInvoke("UpdateRooms");
    invokeRepeating("UpdateRooms", 0, tuning.roomListSeconds);
}

void MessageNetwork::UpdateRooms() {
    NetworkMagnager* manager = NetworkMagnager::Find();
    engine::RoomClient* c = manager ? manager->Client() : nullptr;
    // A round without a connection is simply skipped; the repetition goes on and asks again at the
    // next one.
    if (c && c->isConnected()) c->requestRoomList();
}

void MessageNetwork::onRoomListUpdated() {
    // Only the first list after CallStart changes what is visible; later ones just renew the rows.
    if (!listShown_) {
        listShown_ = true;
        if (loadingTextA) loadingTextA->setActive(false);
        if (contentFullA) contentFullA->setActive(true);
    }
    NetworkMagnager* manager = NetworkMagnager::Find();
    engine::RoomClient* c = manager ? manager->Client() : nullptr;
    if (c && !c->inRoom()) ShowRooms();
}

// Rebuilds the whole list from the "Item" child, which serves as the template for the rows. The
// manager and its client must exist, as they are used below without a test; onRoomListUpdated
// makes sure of that before calling.
void MessageNetwork::ShowRooms() {
    if (!contentListRoom) return;
    engine::SceneObject* item = contentListRoom->findChild("Item");
    if (!item) return;
    // The template is active only while it is being copied; the last line hides it again.
    item->setActive(true);
    auto* itemPlace = item->getComponent<engine::RectTransform>();
    // The template is kept, and rows already waiting for destruction are passed over.
    for (size_t i = 0; i < contentListRoom->childCount(); ++i)
        if (engine::SceneObject* row = contentListRoom->child(i); row != item && !row->destroyPending()) row->destroy();
    const auto& rooms = NetworkMagnager::Find()->Client()->roomList();
    size_t shown = std::min(rooms.size(), static_cast<size_t>(LoadedRaceTuning().roomListMax));
    for (size_t i = 0; i < shown; ++i) {
        engine::SceneObject& row = world().instantiate(*item, contentListRoom);
        // A room with one of two places taken reads "1/2".
        engine::setTextOf(row.findChild("Member"), std::to_string(rooms[i].players) + "/" + std::to_string(rooms[i].maxPlayers));
        engine::setTextOf(row.findChild("Name"), rooms[i].name);
        // The row's button carries the name, which ClickButton later hands back to
        // ButtonJoinSelect.
        if (auto* button = row.getComponent<ButtonRoom>()) button->nameRoom = rooms[i].name;
        // Rows are placed downwards from the template: with a rowStep of 38, the first lies on the
        // template's own place and the third 76 below it.
        if (auto* place = row.getComponent<engine::RectTransform>(); place && itemPlace)
            place->anchoredPosition.y = itemPlace->anchoredPosition.y - rowStep * static_cast<float>(i);
    }
    item->setActive(false);
}

// Stores the trimmed text in value and saves it, or turns the placeholder red and returns false. A
// missing field counts as an empty one, and a refused text leaves the stored value untouched.
bool MessageNetwork::CheckAndSave(engine::InputField* field, std::string& value, void (*save)()) {
    std::string trimmed = Trimmed(field ? field->text() : std::string());
    if (trimmed.empty()) {
        if (engine::Text* p = PlaceholderOf(field)) p->color = kRefusedRed;
        // Restarts the delay, so a second refusal keeps its red for the full time.
        cancelInvoke("RestorePlaceholders");
        invoke("RestorePlaceholders", LoadedRaceTuning().placeholderRedSeconds);
        return false;
    }
    // The save function takes no argument, so the value has to be in place before it is called.
    value = trimmed;
    save();
    return true;
}

bool MessageNetwork::CheckAndSavePlay() {
    return CheckAndSave(inputNamePlay, Modules::namePlayOnline, &Modules::SaveNetworkNamePlay);
}

bool MessageNetwork::CheckAndSaveRoom() {
    return CheckAndSave(inputNameRoom, Modules::nameRoomOnline, &Modules::SaveNetworkNameRoom);
}

// Restores both fields whichever was refused, since one delayed call serves the two of them.
void MessageNetwork::RestorePlaceholders() {
    if (engine::Text* p = PlaceholderOf(inputNamePlay)) p->color = originColorPlay;
    if (engine::Text* p = PlaceholderOf(inputNameRoom)) p->color = originColorRoom;
}

engine::RoomClient* MessageNetwork::RequestRoom() const {
    NetworkMagnager* manager = NetworkMagnager::Find();
    engine::RoomClient* c = manager ? manager->Client() : nullptr;
    if (c) manager->RequestRoom(NetworkMagnager::RoomRequest::roomsDialog);
    return c;
}

void MessageNetwork::ButtonCreateRoom() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // Both checks run before either result is tested, so two empty fields turn red together
    // instead of one after the other.
    bool play = CheckAndSavePlay(), room = CheckAndSaveRoom();
    if (!play || !room) return;
    engine::RoomClient* c = RequestRoom();
    // The room check has passed, so inputNameRoom cannot be null here.
    if (!c || !c->createRoom(inputNameRoom->text())) ShowRefused();
}

void MessageNetwork::ButtonJoinRandom() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (!CheckAndSavePlay()) return;
    engine::RoomClient* c = RequestRoom();
    // A false result means the request was not made; a refusal by the server arrives later in
    // ShowJoinRandomFailed.
    if (!c || !c->joinRandomRoom()) ShowRefused();
}

// Reached from a row's ButtonRoom with the name of its room. The player's name is needed here too,
// but the room name field is not checked.
void MessageNetwork::ButtonJoinSelect(const std::string& nameRoom) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (!CheckAndSavePlay()) return;
    engine::RoomClient* c = RequestRoom();
    if (!c || !c->joinRoom(nameRoom)) ShowRefused();
}

void MessageNetwork::ShowCreateFailed(engine::RoomError error) {
    ShowQuickMessage(error == engine::RoomError::NameTaken ? "netRoomExists" : "netTryAgain", quickSeconds_);
}

void MessageNetwork::ShowJoinRandomFailed(engine::RoomError error) {
    ShowQuickMessage(error == engine::RoomError::NoOpenRoom ? "netNoRoom" : "netTryAgain", quickSeconds_);
}

// A full room and a closed one get the same message, that the race has started; errors without a
// case of their own fall back to the request to try again.
void MessageNetwork::ShowJoinFailed(engine::RoomError error) {
    const char* table = "netTryAgain";
    if (error == engine::RoomError::Closed || error == engine::RoomError::Full) table = "netRaceStarted";
    if (error == engine::RoomError::NotFound) table = "netNoRoom";
    ShowQuickMessage(table, quickSeconds_);
}

void MessageNetwork::ShowQuickMessage(const std::string& table, float seconds) {
    // Without this, the delayed call of an earlier message would hide the new one too soon.
    cancelInvoke("HideQuickMessage");
    if (!quickMessageBox) return;
    quickMessageBox->setActive(true);
    ShowTable(textContentMessage, table, 'B');
    invoke("HideQuickMessage", seconds);
}

void MessageNetwork::HideQuickMessage() {
    if (quickMessageBox) quickMessageBox->setActive(false);
}

void MessageNetwork::ButtonCloseBox() {
    // Stops the repeated list requests, but also the pending hiding of the message, which is why
    // the message is hidden directly below.
    cancelInvoke();
    HideQuickMessage();
    CloseDialog(&object());
    Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessageNetwork::ButtonNetwork() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    ShowNetworkPanel();
}

void MessageNetwork::ShowNetworkPanel() {
    if (panelNetwork) panelNetwork->setActive(true);
    if (panelRanking) panelRanking->setActive(false);
}

// Shows the ranking in place of the rooms. The list requests keep running meanwhile, so the rooms
// are current when the player switches back.
void MessageNetwork::ButtonRanking() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (panelNetwork) panelNetwork->setActive(false);
    if (!panelRanking) return;
    panelRanking->setActive(true);
    engine::ServiceSlot<RankingPanel>::get().Show(*panelRanking);
}
