#pragma once
// Lets a clip's event switch its object off (a message at the end of its show).
#include "platform/scene/Component.h"

class DisableMe : public engine::ComponentOf<DisableMe> {
public:
    std::string_view typeName() const override { return "DisableMe"; }
    static void RegisterOperations(engine::Operations<DisableMe>& ops);
    void DisableObjects();
};
