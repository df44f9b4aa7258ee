#pragma once
// Clears obstacles and pickups inside a sphere (revive, scene change). The
// track content installs its implementation in engine::ServiceSlot<ObstacleSweep>,
// since only it knows which colliders are clearable obstacles and pickups.
#include "platform/math/Vec.h"

class ObstacleSweep {
public:
    virtual ~ObstacleSweep() = default;
    virtual void ClearAround(engine::Vec3 /*center*/, float /*radius*/) {}
};
