#pragma once
// One row of the rooms dialog's list: a click asks to join its room.
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
}

class ButtonRoom : public engine::ComponentOf<ButtonRoom> {
public:
    std::string_view typeName() const override { return "ButtonRoom"; }
    static void RegisterOperations(engine::Operations<ButtonRoom>& ops);

    std::string nameRoom = "Room1";
    engine::SceneObject* networkManagerBox = nullptr;

    void ClickButton();
};
