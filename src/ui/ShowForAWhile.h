#pragma once
// A message that pops in when shown (a punch of its scale), may drift up, and
// hides itself after `showSeconds` (0: stays until hidden or destroyed).
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

class ShowForAWhile : public engine::ComponentOf<ShowForAWhile> {
public:
    std::string_view typeName() const override { return "ShowForAWhile"; }
    static void RegisterOperations(engine::Operations<ShowForAWhile>& ops);
    void onEnable() override;
    void Hide();

    float showSeconds = 2.0f;
    float punch = 0.25f;  // scale overshoot when shown
    float rise = 0;       // units drifted up over `showSeconds` (or `riseSeconds`)
    float riseSeconds = 0.3f;
};
