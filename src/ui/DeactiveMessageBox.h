#pragma once
// On every dialog: the end of its closing transition deactivates it.
#include "platform/scene/Component.h"

class DeactiveMessageBox : public engine::ComponentOf<DeactiveMessageBox> {
public:
    std::string_view typeName() const override { return "DeactiveMessageBox"; }
    static void RegisterOperations(engine::Operations<DeactiveMessageBox>& ops);
    void DeactiveBox();
};
