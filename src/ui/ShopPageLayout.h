#pragma once
// Builds the shop's page root (its camera, its two tabs of lists and its
// buttons) into the main scene, with prices from content/ui/shop.json.
namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace content {
engine::SceneObject& BuildShopPage(engine::World& world);
}
