/*
 * Sets the background's width each frame from the label's character count, then sizes the label to
 * stay inside it by the margin measured at start.
 */
#include "ui/AutoScaleUILabel.h"

#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"

void AutoScaleUILabel::onCloned(const engine::CloneMap& map) { map.remap(background); }

void AutoScaleUILabel::onStart() {
    text_ = object().getComponent<engine::Text>();
    rect_ = object().getComponent<engine::RectTransform>();
    if (!background || !text_ || !rect_) {
        engine::logWarn("AutoScaleUILabel on '{}' needs a Text, a RectTransform and a background", object().name());
        setEnabled(false);
        return;
    }
    margin_ = background->sizeDelta.x - rect_->sizeDelta.x;
}

void AutoScaleUILabel::update(float) {
    if (!text_ || !rect_) return;  // not started yet
    // Code points are counted, not bytes, so an accented letter weighs as much as a plain one:
    // with the defaults, 5 letters give 100 + 5 * 7 = 135.
    background->sizeDelta.x = widthStart + static_cast<float>(engine::countCodePoints(text_->text())) * widthPerUnit;
    rect_->sizeDelta = {background->sizeDelta.x - margin_, background->sizeDelta.y};
}
