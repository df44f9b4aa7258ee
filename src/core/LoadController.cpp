/*
 * Carries the loading screen to the next scene as a chain of delayed calls. CallStart publishes
 * the pool handles, CallRun prepares drawing and starts the terrain pool's work, CheckProgress
 * repeats until that work is complete, and NextScene loads the scene. Each step schedules the one
 * after it, so an early return without an invoke would leave the screen standing.
 */
#include "core/LoadController.h"

#include <algorithm>

#include "core/LoadingWork.h"
#include "core/Modules.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenSystem.h"
#include "platform/core/Log.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"

// These names must match the strings given to invoke, which finds the steps by name.
void LoadController::RegisterOperations(engine::Operations<LoadController>& ops) {
    ops.add("CallStart", &LoadController::CallStart);
    ops.add("CallRun", &LoadController::CallRun);
    ops.add("CheckProgress", &LoadController::CheckProgress);
    ops.add("NextScene", &LoadController::NextScene);
}

void LoadController::CallStart() {
    Modules::poolTerrains = poolTerrains;
    Modules::poolOthers = poolOthers;
    invoke("CallRun", kRunDelay);
}

void LoadController::CallRun() {
    // The screen holds still here: the best moment to get every model and
    // picture of the game ready for drawing, so that none stalls a frame of play.
    engine::RenderScene::of(world()).prepareAll();
    engine::SceneObject* pool = world().resolve(poolTerrains);
    if (auto* p = pool ? pool->getComponent<LoadingWork>() : nullptr) p->CallStart();
    else engine::logError("loading: no terrain pool to build; the main scene opens with an empty track");
    invoke("CheckProgress", kProgressInterval);
}

// A missing pool or LoadingWork counts as finished, so the screen moves on instead of polling
// forever. Clamping keeps the value fit for the bar and the colour blend.
float LoadController::BuiltFraction() const {
    engine::SceneObject* pool = world().resolve(poolTerrains);
    auto* p = pool ? pool->getComponent<LoadingWork>() : nullptr;
    return p ? std::clamp(p->GetPercent(), 0.0f, 1.0f) : 1.0f;
}

void LoadController::CheckProgress() {
    float done = BuiltFraction();
    if (imgProgress) {
        imgProgress->fillAmount = done;
        imgProgress->color = engine::lerp(colorStart, colorEnd, done);
    }
    if (done < 1) {
        invoke("CheckProgress", kProgressInterval);
        return;
    }
    if (effectPanel) {
        effectPanel->setActive(true);
        if (auto* animator = effectPanel->getComponent<engine::Animator>()) animator->setTrigger("TriClose");
        else FadeIn(*effectPanel);
    }
    // Leaves time for the closing effect; FadeIn uses 0.8 of kCloseTime, so the panel is opaque
    // before the scene changes.
    invoke("NextScene", kCloseTime);
}

void LoadController::FadeIn(engine::SceneObject& panel) {
    auto* tweens = world().system<engine::TweenSystem>();
    if (!tweens || !panel.getComponent<engine::Image>()) return;
    // The tween may outlive the panel, so it keeps a handle and resolves it at each step.
    engine::Handle h = panel.handle();
    engine::World* w = &world();
    tweens->value(0, 1, kCloseTime * 0.8f, [h, w](float alpha) {
        if (engine::SceneObject* o = w->resolve(h))
            if (auto* image = o->getComponent<engine::Image>()) image->color.a = alpha;
    });
}

void LoadController::NextScene() {
    cancelInvoke();
    world().loadScene(nameSceneLoad);
}
