#pragma once
// Grows a label's background with the length of its text, keeping the margin
// between text and background it had when it started.
#include "platform/scene/Component.h"

namespace engine {
class RectTransform;
class Text;
}

class AutoScaleUILabel : public engine::ComponentOf<AutoScaleUILabel> {
public:
    std::string_view typeName() const override { return "AutoScaleUILabel"; }

    float widthStart = 100;
    float widthPerUnit = 7;
    engine::RectTransform* background = nullptr;

    void onAttach() override { enableUpdate(); }
    void onStart() override;
    void update(float) override;
    void onCloned(const engine::CloneMap& map) override;

private:
    float margin_ = 0;
    engine::Text* text_ = nullptr;          // on this object, resolved at start
    engine::RectTransform* rect_ = nullptr;
};
