#pragma once
// The room dialog of a named room: its name and occupancy, the competitor's
// name, and for the master the kick and start buttons (usable once a second
// player has said its name).
#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class MessageRoom : public engine::ComponentOf<MessageRoom> {
public:
    std::string_view typeName() const override { return "MessageRoom"; }
    static void RegisterOperations(engine::Operations<MessageRoom>& ops);

    engine::Text* textTitleMessage = nullptr;
    engine::Text* nameCompetitor = nullptr;
    engine::SceneObject* butKick = nullptr;
    engine::SceneObject* butStart = nullptr;

    void CallStart() { ResetDefault(); }
    void ResetDefault();
    void UpdateStatus();
    void ButtonKick();
    void ButtonStart();
    void ButtonClose();

private:
    void ShowTitle(const char* occupancy);
};
