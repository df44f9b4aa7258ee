#pragma once
// Scene components that start the mediation layer (later calls change
// nothing). CheckActiveMain also shows the terrain pool while it is enabled
// and hides it while it is not.
#include "platform/scene/Component.h"

class CheckActiveMain : public engine::ComponentOf<CheckActiveMain> {
public:
    std::string_view typeName() const override { return "CheckActiveMain"; }
    void onAttach() override;
    void onEnable() override;
    void onDisable() override;
};

class InitializeAdMediation : public engine::ComponentOf<InitializeAdMediation> {
public:
    std::string_view typeName() const override { return "InitializeAdMediation"; }
    void onStart() override;
};
