#pragma once
// Builds the character page's root into the main scene: its camera over the
// large preview, the counters and the best score, the characters' and the
// hoverboards' tabs (each a description, a buy-or-select button, a sale
// badge and a list whose small models a camera of its own draws), a try
// button, and HOME, TOP RUN, SHOP and PLAY.
namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace content {
engine::SceneObject& BuildHeroPage(engine::World& world);
}
