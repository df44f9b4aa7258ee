/*
 * Steps a two-flag state machine through a named delayed call: UpdateNewLight swaps the material,
 * then ScheduleNext draws the next delay, so the chain keeps itself going once onStart has begun
 * it.
 */
#include "track/ChangeLightFence.h"

#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

void ChangeLightFence::RegisterOperations(engine::Operations<ChangeLightFence>& ops) {
    ops.add("UpdateNewLight", &ChangeLightFence::UpdateNewLight);
}

void ChangeLightFence::onAttach() {
    if (!myMesh) myMesh = object().getComponent<engine::MeshRenderer>();
}

void ChangeLightFence::onStart() {
    lightRedNow = true;
    ScheduleNext();
}

void ChangeLightFence::ScheduleNext() { invoke("UpdateNewLight", engine::Random::global().range(timeChange.x, timeChange.y)); }

void ChangeLightFence::Show(const std::shared_ptr<engine::Material>& m) {
    if (myMesh && m) myMesh->material = m;
}

void ChangeLightFence::UpdateNewLight() {
    // Green clears lightYellowNow, which re-arms the yellow step of the next cycle. Without a
    // yellow material, green goes straight to red.
    if (lightRedNow) {
        Show(lightGreen);
        lightRedNow = false;
        lightYellowNow = false;
    } else if (lightYellow && !lightYellowNow) {
        Show(lightYellow);
        lightYellowNow = true;
    } else {
        Show(lightRed);
        lightRedNow = true;
    }
    ScheduleNext();
}
