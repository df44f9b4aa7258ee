#pragma once
// The power-up and hoverboard models, made from primitives: power sneakers
// ("ShoeLeft", "ShoeRight"), the coin magnet, the jetpack ("Rocket"), the
// hoverbike ("Cable"), the hot-air balloon of the climb ("HotAirBalloon") and
// three hoverboards ("Skis"), each with the
// attachment entries for every body type of content/powerups/tuning.json and
// the magnets they carry; and the chaser. Registers the templates in Modules.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

// The bone each model hangs from in the runner's skeleton.
inline constexpr const char* kBoneFootLeft = "FootLeft";
inline constexpr const char* kBoneFootRight = "FootRight";
inline constexpr const char* kBoneHand = "HandRight";
inline constexpr const char* kBoneBack = "Back";
inline constexpr const char* kBoneBoard = "BoardPoint";

// The hoverboard codes the models exist for, in shop order.
const std::vector<std::string>& HoverboardCodes();

// Builds the templates once and points Modules at them (itemShoeLeft ...
// itemCable, itemHotAirBalloon, listSkisUse). Later calls only point Modules at them again.
void BuildPowerUpModels(engine::World& world, const std::filesystem::path& tuningFile);

// The chaser, a kept root object behind the hero's start.
engine::SceneObject& SpawnChaser(engine::World& world, const std::filesystem::path& tuningFile);

}  // namespace content
