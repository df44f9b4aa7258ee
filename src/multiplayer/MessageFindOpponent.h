#pragma once
// The find-opponent box: the quick match. Opened by the menu's online button,
// it connects, asks once for a random room (the server makes one when none is
// open, and this player waits in it as its master), checks every second
// whether the room is full, then counts 3, 2, 1, 0 and lets the master start
// the race. The wait has no end but the player's: closing the box leaves the room.
#include "platform/scene/Component.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class MessageFindOpponent : public engine::ComponentOf<MessageFindOpponent> {
public:
    std::string_view typeName() const override { return "MessageFindOpponent"; }
    static void RegisterOperations(engine::Operations<MessageFindOpponent>& ops);

    engine::Image* myAvatar = nullptr;
    engine::Image* enemyAvatar = nullptr;
    engine::SceneObject* iconLoading = nullptr;
    engine::Text* numLoading = nullptr;
    engine::SceneObject* roomsDialog = nullptr;  // the rooms dialog, for the player who would rather choose
    bool randomRoom = false;
    int countTime = 3;
    bool isClose = false;

    void CallStart();
    void CheckRooms();
    void RunCountTime();
    void ButtonCloseBox();
    // Closes the quick match and opens the rooms dialog instead.
    void ButtonRooms();
    void ShowAvatars();
    void OnRandomJoinFailed();
    void OnCreateFailed();
};
