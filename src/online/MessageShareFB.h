#pragma once
// The share box of the main page: it invites the player to share the game and
// promises a character in return. Sharing goes through Modules::ClickShareFB;
// closing shares nothing.
#include "platform/scene/Component.h"

namespace engine {
class Text;
}

class MessageShareFB : public engine::ComponentOf<MessageShareFB> {
public:
    std::string_view typeName() const override { return "MessageShareFB"; }
    static void RegisterOperations(engine::Operations<MessageShareFB>& ops);

    void StartShowMessage();
    void ButtonShareClick();
    void ButtonCloseClick();

    engine::Text *textTitle = nullptr, *textNote = nullptr, *textButton = nullptr;
};
