/*
 * Runs the pulse as two steps that schedule each other by name: ScaleToAni_1 grows, ScaleToAni_2
 * shrinks, and ScaleTo starts the tween and books the next step for the moment it ends. At 0.3
 * seconds a step, a full pulse takes 0.6. StopTween breaks the chain, by timer or on disabling.
 */
#include "effects/PunchTweenAnimation.h"

#include "platform/anim/TweenSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

void PunchTweenAnimation::RegisterOperations(engine::Operations<PunchTweenAnimation>& ops) {
    ops.add("ScaleToAni_1", &PunchTweenAnimation::ScaleToAni_1);
    ops.add("ScaleToAni_2", &PunchTweenAnimation::ScaleToAni_2);
    ops.add("StopTween", &PunchTweenAnimation::StopTween);
}

void PunchTweenAnimation::onEnable() {
    transform().setLocalScale({1, 1, 1});
    ScaleToAni_1();
    if (stopTween) invoke("StopTween", stopTweenDelay);
}

void PunchTweenAnimation::ScaleToAni_1() { ScaleTo(scaleValue, "ScaleToAni_2"); }

void PunchTweenAnimation::ScaleToAni_2() { ScaleTo(1, "ScaleToAni_1"); }

void PunchTweenAnimation::ScaleTo(float to, const char* next) {
    if (auto* tweens = world().system<engine::TweenSystem>()) tweens->scaleTo(object(), {to, to, to}, aniDelayTime);
    invoke(next, aniDelayTime);
}

// Both steps are cancelled because either may be pending. The scale is reset last, as a tween can
// be cut off halfway.
void PunchTweenAnimation::StopTween() {
    cancelInvoke("ScaleToAni_1");
    cancelInvoke("ScaleToAni_2");
    cancelInvoke("StopTween");
    if (auto* tweens = world().system<engine::TweenSystem>()) tweens->cancelAll(object());
    transform().setLocalScale({1, 1, 1});
}
