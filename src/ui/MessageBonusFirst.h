#pragma once
// The one-time welcome-bonus box; closing it ends the run.
#include "platform/scene/Component.h"

class MessageBonusFirst : public engine::ComponentOf<MessageBonusFirst> {
public:
    std::string_view typeName() const override { return "MessageBonusFirst"; }
    static void RegisterOperations(engine::Operations<MessageBonusFirst>& ops);
    void ButtonCloseBox();
};
