#pragma once
// The first start-up step: counts the launch, starts the two reward clocks on
// the first launch, loads every saved value and publishes the resources
// object. Runs once, when its object is created.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class LoadDataGame : public engine::ComponentOf<LoadDataGame> {
public:
    static constexpr int kMaxLaunchCount = 1000;

    std::string_view typeName() const override { return "LoadDataGame"; }
    void onAttach() override;

    engine::Handle listResources;  // the resources object (scene configuration)
};
