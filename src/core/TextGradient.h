#pragma once
// The two-colour gradient a run message's first text carries, as the run
// feedback recolours it (orange for a bonus road, green for a win, red for a
// loss). The decorative gradient implements it.
#include "platform/math/Vec.h"

class TextGradient {
public:
    virtual ~TextGradient() = default;
    virtual void SetEndColor(engine::Color end) = 0;
};
