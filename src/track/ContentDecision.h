#pragma once
// The steps shared by the appear-or-substitute decisions of pickups and
// obstacles.
namespace engine {
class SceneObject;
}

namespace content_decision {

bool IsTutorialRun();
// The jetpack or the hoverbike is in use: the hero flies high above the track.
bool FlyingHigh();
// The state gate: false when an object whose front is at `frontZ` must hide
// (nothing appears right in front of a standing hero, nothing outside a run).
bool StateAllows(float frontZ);
// Shows a substitute and lets it decide in its turn.
void ShowInstead(engine::SceneObject& other);
// A uniform whole number in 0..99 from the shared generator.
int DrawPercent();

}  // namespace content_decision
