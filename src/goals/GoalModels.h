#pragma once
// Builds the mission and challenge pickups' models at start-up, before the
// saved goals are read against them, and publishes them as Modules.listMissions
// and Modules.listChallenge (the loading scene's resources hand them on).
namespace engine {
class TextRasterizer;
class World;
}  // namespace engine

void BuildGoalModels(engine::World& world, engine::TextRasterizer& text);
