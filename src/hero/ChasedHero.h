#pragma once
// What the chaser reads from the hero it follows, besides its position: the
// movement state it copies and, once the run ends, the sideways place the hero
// held before the crash.
#include "core/GameTypes.h"
#include "platform/math/Vec.h"

class ChasedHero {
public:
    virtual ~ChasedHero() = default;
    virtual StatusHero GetStatusHero() const = 0;
    virtual engine::Vec3 GetOldPointBefore() const = 0;
};
