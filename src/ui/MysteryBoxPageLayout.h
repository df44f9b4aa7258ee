#pragma once
// Builds the mystery-box page's root (its camera, the models it shows and
// its texts) into the main scene, with the rewards' amounts from
// content/ui/mysteryBox.json.
namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace content {
engine::SceneObject& BuildMysteryBoxPage(engine::World& world);
}
