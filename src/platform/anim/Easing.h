#pragma once
// Easing curves for tweens: map 0..1 progress to 0..1 (OutBack overshoots).
namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, OutBack };

float applyEase(Ease ease, float t);

}  // namespace engine
