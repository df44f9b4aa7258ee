#pragma once
// The loading screen (scene "Loading"): the persistent resources and pools
// (made once per process), the title, the progress bar and the closing fade,
// with the LoadController that builds the terrain pool and opens "MainGame".
namespace engine {
class World;
class ClipLibrary;
}  // namespace engine

namespace content {

inline constexpr const char* kLoadingScene = "Loading";

// A faulty track catalogue is logged; the game then runs with an empty track.
// `clips`: every sound of the game, published by the resources object (not owned).
void BuildLoadingScene(engine::World& world, const engine::ClipLibrary* clips);

}  // namespace content
