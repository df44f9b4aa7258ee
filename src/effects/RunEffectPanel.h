#pragma once
// A panel that plays its opening as it starts and removes itself once its
// show is over (a banner made for one occasion).
#include "platform/scene/Component.h"

class RunEffectPanel : public engine::ComponentOf<RunEffectPanel> {
public:
    std::string_view typeName() const override { return "RunEffectPanel"; }
    static void RegisterOperations(engine::Operations<RunEffectPanel>& ops);
    void onStart() override;
    void CallClose();

    bool startOpen = true;
    float timeRun = 1.1f;  // seconds from the opening to the removal
};
