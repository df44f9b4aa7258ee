#pragma once
// The not-enough-keys dialog that the revive offer's key button opens when
// keys are lacking: shows the price and the keys owned; apply tries the key
// revive again, cancel (or failing again) ends the run.
#include "platform/scene/Component.h"

class PageMainGame;

class MessageBuyKeys : public engine::ComponentOf<MessageBuyKeys> {
public:
    std::string_view typeName() const override { return "MessageBuyKeys"; }
    static void RegisterOperations(engine::Operations<MessageBuyKeys>& ops);

    void StartShowMessage();
    void ButtonApply();
    void ButtonCancel();

    PageMainGame* page = nullptr;  // fills the dialog's texts
};
