#pragma once
// Counts a score text up to its value over a few physics steps while the text
// swells and turns to a highlight colour, then settles back: the results
// page's score reveal.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class Text;
}

class EffectUpScore : public engine::ComponentOf<EffectUpScore> {
public:
    std::string_view typeName() const override { return "EffectUpScore"; }
    void onAttach() override;
    void fixedUpdate(float step) override;

    void StartEffect(float score) { StartEffect(score, 0); }
    void StartEffect(float score, float currentScore);
    bool running() const { return running_; }

    int timeEffect = 10;  // physics steps
    engine::Color colorEffect{1, 0.92f, 0.016f, 1};
    int addSizeFont = 5;

private:
    void Show(float value);

    engine::Text* text_ = nullptr;
    int halfTime_ = 5;
    engine::Color colorOrigin_{1, 1, 1, 1}, color_{1, 1, 1, 1}, colorStep_{};
    int sizeOrigin_ = 24;
    float size_ = 24, sizeStep_ = 0;
    float target_ = 0, value_ = 0, step_ = 0;
    int stepsDone_ = 0;
    bool running_ = false;
};
