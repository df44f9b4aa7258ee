#pragma once
// The box under the race's result stage: OKAY banks the run and goes back to the menu.
#include "platform/scene/Component.h"

namespace engine {
class Text;
}

class MessageResultOnline : public engine::ComponentOf<MessageResultOnline> {
public:
    std::string_view typeName() const override { return "MessageResultOnline"; }
    static void RegisterOperations(engine::Operations<MessageResultOnline>& ops);

    engine::Text* textButOkay = nullptr;

    void ShowMessageBox();
    void UpdateLanguages();
    void ButtonOkayClick();
};
