#pragma once
// The power-up models, made from primitives: power sneakers ("ShoeLeft",
// "ShoeRight"), the coin magnet, the jetpack ("Rocket"), the hoverbike
// ("Cable") and the hot-air balloon of the climb ("HotAirBalloon"), each with
// the attachment entries for every body type of the character catalogue and
// the magnets they carry; and the chaser. Registers the templates in Modules.
#include <filesystem>

#include "models/CharacterModels.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

// Builds the templates once and points Modules at them (itemShoeLeft ...
// itemCable, itemHotAirBalloon). Later calls only point Modules at them again.
void BuildPowerUpModels(engine::World& world, const std::filesystem::path& tuningFile);

// The chaser, a kept root object behind the hero's start.
engine::SceneObject& SpawnChaser(engine::World& world, const std::filesystem::path& tuningFile);

}  // namespace content
