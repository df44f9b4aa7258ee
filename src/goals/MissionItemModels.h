#pragma once
// The mission pickups, built from primitives as templates at start-up, and
// their icons, painted into the sprite library: a gem, a star, a bolt, a bell
// and a drop, in the order of the score server's item numbers.
#include <vector>

#include "core/ListMissionsClass.h"

namespace engine {
class World;
}

std::vector<ListMissionsClass> BuildMissionItems(engine::World& world);
