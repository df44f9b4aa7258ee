#pragma once
// One number of the resume countdown: it shows `timeBegin`, pops at every tick
// (one a second, unscaled) and counts down; at 0 time runs again, the
// countdown `parentMe` is hidden and the number destroys itself.
#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
}

class UpdateCountTime : public engine::ComponentOf<UpdateCountTime> {
public:
    static constexpr float kTick = 1.0f;  // seconds of unscaled time per number
    static constexpr float kPop = 0.6f;   // extra size at the start of a tick, shrinking away

    std::string_view typeName() const override { return "UpdateCountTime"; }
    static void RegisterOperations(engine::Operations<UpdateCountTime>& ops);
    void onAttach() override { enableUpdate(); }
    void onEnable() override;
    // A hidden number stops counting: only a shown countdown may restart time.
    void onDisable() override { cancelInvoke(); }
    void update(float dt) override;

    void UpdateValueCount();

    engine::SceneObject* parentMe = nullptr;
    int timeBegin = 3;

private:
    void ShowValue();
    double tickStart_ = 0;
};
