#pragma once
// The rooms dialog: the open rooms of the lobby (refreshed every few seconds),
// the player's and the room's names, create, join random and join one from
// the list. Refusals and failed requests are told to the player in a short
// message once the server has answered. Its second panel is the multiplayer
// ranking, built by the score pages (RankingPanel).
#include <string>

#include "platform/math/Vec.h"
#include "platform/net/rooms/RoomListener.h"
#include "platform/scene/Component.h"

namespace engine {
class InputField;
class RoomClient;
class SceneObject;
class Text;
}  // namespace engine

class MessageNetwork : public engine::ComponentOf<MessageNetwork>, private engine::RoomListener {
public:
    std::string_view typeName() const override { return "MessageNetwork"; }
    static void RegisterOperations(engine::Operations<MessageNetwork>& ops);
    void onEnable() override;
    void onDisable() override;

    engine::SceneObject* contentFullA = nullptr;
    engine::SceneObject* loadingTextA = nullptr;
    engine::InputField* inputNamePlay = nullptr;
    engine::InputField* inputNameRoom = nullptr;
    engine::SceneObject* contentListRoom = nullptr;
    engine::SceneObject* quickMessageBox = nullptr;
    engine::Text* textContentMessage = nullptr;
    engine::Color originColorPlay{1, 1, 1, 0.5f}, originColorRoom{1, 1, 1, 0.5f};
    engine::SceneObject* panelNetwork = nullptr;
    engine::SceneObject* panelRanking = nullptr;
    float rowStep = 38;  // between two rows of the list

    void CallStart();
    void UpdateRooms();
    bool CheckAndSavePlay();
    bool CheckAndSaveRoom();
    void ButtonCreateRoom();
    void ButtonJoinRandom();
    void ButtonJoinSelect(const std::string& nameRoom);
    void ShowQuickMessage(const std::string& table, float seconds);
    void HideQuickMessage();
    void RestorePlaceholders();
    void ButtonCloseBox();
    void ButtonNetwork();
    void ShowNetworkPanel();
    void ButtonRanking();

    // What the server answered to this dialog's requests.
    void ShowCreateFailed(engine::RoomError error);
    void ShowJoinRandomFailed(engine::RoomError error);
    void ShowJoinFailed(engine::RoomError error);

private:
    void onRoomListUpdated() override;
    void ShowRooms();
    bool CheckAndSave(engine::InputField* field, std::string& value, void (*save)());
    // The room link, told that the room asked for next is this dialog's; null when there is none.
    engine::RoomClient* RequestRoom() const;
    void ShowRefused() { ShowQuickMessage("netTryAgain", quickSeconds_); }
    bool listening_ = false;
    bool listShown_ = false;
    float quickSeconds_ = 1.0f;
};
