/*
 * Clamps progress to 0..1, then shapes it with the chosen curve; each curve starts at 0 and ends
 * at 1.
 */
#include "platform/anim/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

float applyEase(Ease ease, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
        // At t = 0, u is -1 and the sum is 1 - 1 = 0; the curve peaks near 1.1 at about t = 0.58,
        // then settles at 1.
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            float u = t - 1;
            return 1 + u * u * ((s + 1) * u + s);
        }
    }
    return t;
}

}  // namespace engine
