/*
 * Runs a counting and pulsing effect on the text of its own object. onAttach records the resting
 * colour and size, StartEffect works out the change per step, and fixedUpdate applies it until the
 * steps are used up, then restores the resting look. A new StartEffect during a run begins again
 * from the recorded look, not from the half-swollen one.
 */
#include "ui/EffectUpScore.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

void EffectUpScore::onAttach() {
    enableFixedUpdate();
    timeEffect = std::max(timeEffect, 2);  // both halves need a step
    halfTime_ = timeEffect / 2;
    text_ = object().getComponent<engine::Text>();
    if (!text_) return;
    colorOrigin_ = text_->color;
    sizeOrigin_ = text_->fontSize;
}

void EffectUpScore::StartEffect(float score, float currentScore) {
    target_ = score;
    value_ = currentScore;
    // Counting from 0 to 500 in 10 steps adds 50 a step, while the size goes from 24 up to 29 in
    // the first 5 and back in the last 5.
    step_ = (score - currentScore) / static_cast<float>(timeEffect);
    float h = static_cast<float>(halfTime_);
    colorStep_ = {(colorEffect.r - colorOrigin_.r) / h, (colorEffect.g - colorOrigin_.g) / h,
                  (colorEffect.b - colorOrigin_.b) / h, (colorEffect.a - colorOrigin_.a) / h};
    sizeStep_ = static_cast<float>(addSizeFont) / h;
    color_ = colorOrigin_;
    size_ = static_cast<float>(sizeOrigin_);
    stepsDone_ = 0;
    running_ = true;
    Show(value_);
}

void EffectUpScore::Show(float value) {
    if (!text_) return;
    text_->setText(std::to_string(static_cast<long long>(std::nearbyint(value))));
}

void EffectUpScore::fixedUpdate(float) {
    if (!running_) return;
    // An odd timeEffect of 7 gives halves of 3, so only 6 of the 7 shares are added; showing the
    // target here makes the final number exact, and restoring the origins removes rounding drift.
    if (stepsDone_ >= 2 * halfTime_) {
        running_ = false;
        Show(target_);
        if (!text_) return;
        text_->color = colorOrigin_;
        text_->fontSize = sizeOrigin_;
        text_->touch();
        return;
    }
    float towards = stepsDone_ < halfTime_ ? 1.0f : -1.0f;
    ++stepsDone_;
    value_ += step_;
    color_ = {color_.r + towards * colorStep_.r, color_.g + towards * colorStep_.g, color_.b + towards * colorStep_.b,
              color_.a + towards * colorStep_.a};
    size_ += towards * sizeStep_;
    Show(value_);
    if (!text_) return;
    text_->color = color_;
    text_->fontSize = static_cast<int>(std::nearbyint(size_));
    text_->touch();
}
