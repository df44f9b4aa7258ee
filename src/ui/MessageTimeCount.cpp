/*
 * Starts the resume countdown by placing a copy of a number template under this object and letting
 * that copy count. The caller must set effectTimeShow before StartCount, or time restarts at once
 * with no countdown. StopCount removes the running copies and leaves the time scale alone.
 */
#include "ui/MessageTimeCount.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/LanguageText.h"
#include "ui/UpdateCountTime.h"

void MessageTimeCount::RegisterOperations(engine::Operations<MessageTimeCount>& ops) {
    ops.add("StartCount", &MessageTimeCount::StartCount);
}

void MessageTimeCount::StartCount() {
    ShowTable(textStartIn, "playStartIn");
    if (!effectTimeShow || !effectTimeShow->getComponent<UpdateCountTime>()) {
        // Without a number nothing would restart time: resume at once rather than freeze the run.
        engine::logError("resume countdown '{}' has no number template with an UpdateCountTime; resuming at once",
                         object().name());
        world().time().setTimeScale(1);
        object().setActive(false);
        return;
    }
    engine::SceneObject& number = world().instantiate(*effectTimeShow, &object());
    if (auto* rect = number.getComponent<engine::RectTransform>()) rect->anchoredPosition = {pointShow.x, pointShow.y};
    else number.transform().setLocalPosition(pointShow);
    auto* count = number.getComponent<UpdateCountTime>();
    // The copy gets its parent and starting number before setActive, so both are in place when it
    // is activated.
    count->parentMe = &object();
    count->timeBegin = numberBegin;
    number.setActive(true);
}

void MessageTimeCount::StopCount() {
    for (size_t i = 0; i < object().childCount(); ++i) {
        engine::SceneObject* child = object().child(i);
        if (child == effectTimeShow) continue;  // the template may sit here too
        if (auto* count = child->getComponent<UpdateCountTime>()) {
            // Cancelled before the destroy, so that no call still pending on the number can go on
            // with the count.
            count->cancelInvoke();
            child->destroy();
        }
    }
    object().setActive(false);
}
