#pragma once
// The two page roots of the online side, built by code (their behaviour is in online/): the leaderboard and
// results page ("ContainAchievement") and the new-high-score page
// ("ContainHighScore"), each inactive until shown.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

engine::SceneObject& BuildAchievementPage(engine::World& world);
engine::SceneObject& BuildHighScorePage(engine::World& world);
