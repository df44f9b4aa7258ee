#pragma once
// The loading screen (scene "Loading"): the persistent resources and pools
// (made once per process), the title, the progress bar and the closing fade,
// with the LoadController that builds the terrain pool and opens "MainGame".
namespace engine {
class World;
}

namespace content {

inline constexpr const char* kLoadingScene = "Loading";

// A faulty track catalogue is logged; the game then runs with an empty track.
void BuildLoadingScene(engine::World& world);

}  // namespace content
