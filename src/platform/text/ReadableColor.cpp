/*
 * Measures the contrast of two colours and, where it is too low, bisects between the colour and
 * white or black for the smallest sufficient change; alpha is kept but not weighed.
 */
#include "platform/text/ReadableColor.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float linear(float channel) {
    float c = std::clamp(channel, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float luminance(Color c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }
}  // namespace

float contrastRatio(Color a, Color b) {
    float la = luminance(a), lb = luminance(b);
    // White on black gives 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color readableOn(Color c, Color backdrop, float minContrast) {
    if (contrastRatio(c, backdrop) >= minContrast) return c;
    const Color white{1, 1, 1, c.a}, black{0, 0, 0, c.a};
    const Color away = contrastRatio(white, backdrop) >= contrastRatio(black, backdrop) ? white : black;
    if (contrastRatio(away, backdrop) < minContrast) return away;  // a mid-grey backdrop: as far as it goes
    // far starts at a mix the check above found strong enough and moves only to others that pass,
    // so far is returned, not near; 16 halvings narrow the gap to 1/65536.
    float near = 0, far = 1;  // mixes known too weak and strong enough
    for (int i = 0; i < 16; ++i) {
        float t = (near + far) * 0.5f;
        (contrastRatio(lerp(c, away, t), backdrop) >= minContrast ? far : near) = t;
    }
    return lerp(c, away, far);
}

}  // namespace engine
