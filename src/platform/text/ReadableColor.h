#pragma once
// Keeps a text colour readable on what it is drawn on, by the contrast ratio
// of relative luminances that accessibility guidelines use (1 to 21; 4.5 is
// what running text needs).
#include "platform/math/Vec.h"

namespace engine {

float contrastRatio(Color a, Color b);
// `c` itself when it stands out enough from `backdrop`; otherwise `c` mixed
// with white (black on a light backdrop) just far enough that it does.
Color readableOn(Color c, Color backdrop, float minContrast = 4.5f);

}  // namespace engine
