#include "platform/ui/VertexGradient.h"

#include "platform/math/MathUtil.h"

namespace engine {

Color VertexGradient::colorAt(float coordinate, float lowest, float highest) const {
    float span = highest - lowest;
    float weight = span > 0 ? (coordinate - lowest) / span - offset : 0.0f;
    return lerp(endColor, startColor, clamp01(weight));
}

}  // namespace engine
