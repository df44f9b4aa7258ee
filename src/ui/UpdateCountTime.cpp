/*
 * Runs a countdown on unscaled time, so it advances even while the time scale is 0. Enabling shows
 * the current number and schedules a tick; a tick shows the next number and schedules another
 * until zero is reached.
 */
#include "ui/UpdateCountTime.h"

#include <algorithm>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"

void UpdateCountTime::RegisterOperations(engine::Operations<UpdateCountTime>& ops) {
    ops.add("UpdateValueCount", &UpdateCountTime::UpdateValueCount);
}

void UpdateCountTime::onEnable() {
    ShowValue();
    invokeUnscaled("UpdateValueCount", kTick);
}

void UpdateCountTime::update(float) {
    float phase = static_cast<float>(world().time().unscaledTime() - tickStart_) / kTick;
    // At a tick the scale is 1.6, half a second later 1.3; the min keeps it at 1 if the next tick
    // is late.
    float s = 1 + kPop * (1 - std::min(phase, 1.0f));
    object().transform().setLocalScale({s, s, 1});
}

void UpdateCountTime::ShowValue() {
    tickStart_ = world().time().unscaledTime();
    if (auto* text = object().getComponent<engine::Text>()) text->setText(std::to_string(timeBegin));
}

void UpdateCountTime::UpdateValueCount() {
    --timeBegin;
    ShowValue();
    if (timeBegin > 0) {
        invokeUnscaled("UpdateValueCount", kTick);
        return;
    }
    world().time().setTimeScale(1);
    if (parentMe) parentMe->setActive(false);
    object().destroy();
}
