#pragma once
// Clears the obstacles and pickups of the visible track (and the sky trail)
// within a sphere: the revive and the scene change make room around the hero.
// Walls, ramps and other never-destroyed parts stay; so do gates and tunnel
// triggers, which the camera and the run still need.
#include <vector>

#include "core/ObstacleSweep.h"

namespace engine {
class SceneObject;
}
class TerrainController;
class BarrierInformation;

class TrackSweep : public ObstacleSweep {
public:
    explicit TrackSweep(const TerrainController& track) : track_(track) {}
    void ClearAround(engine::Vec3 center, float radius) override;

private:
    void Clear(engine::SceneObject& content, engine::Vec3 center, float radius);

    const TerrainController& track_;
    std::vector<BarrierInformation*> parts_;
};
