#pragma once
// The catalogue's kept object ("ListCharacterUse"): every character's and
// every hoverboard's template, built once, in the catalogue's order. It
// publishes them in Modules when it starts.
#include <filesystem>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

// `powerUpTuning`: content/powerups/tuning.json (a ridden board's magnet).
engine::SceneObject& SpawnCharacterList(engine::World& world, const std::filesystem::path& powerUpTuning);

}  // namespace content
