#pragma once
// A pulse of the scale each time the object shows: out to `scaleValue` and
// back, over and over (a sale badge), or once or a few times when
// `stopTween` ends it after `stopTweenDelay` seconds (a message popping in).
#include "platform/scene/Component.h"

class PunchTweenAnimation : public engine::ComponentOf<PunchTweenAnimation> {
public:
    std::string_view typeName() const override { return "PunchTweenAnimation"; }
    static void RegisterOperations(engine::Operations<PunchTweenAnimation>& ops);
    void onEnable() override;
    void onDisable() override { StopTween(); }

    void ScaleToAni_1();
    void ScaleToAni_2();
    void StopTween();

    float scaleValue = 1.2f;
    float aniDelayTime = 0.3f;  // seconds of each half of the pulse
    bool stopTween = false;
    float stopTweenDelay = 0;

private:
    void ScaleTo(float to, const char* next);
};
