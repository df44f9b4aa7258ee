#pragma once
// Start-up of the track: loads and checks the catalogue, builds the segment
// templates, and makes the two persistent pools the loading screen hands to
// Modules (poolTerrains, poolOthers). The main scene then configures its
// TerrainController from them. A faulty catalogue builds nothing and returns
// its faults ("file:line: message"), which stop start-up.
#include <filesystem>
#include <string>
#include <vector>

#include "content/TrackCatalogue.h"
#include "platform/scene/Component.h"

namespace engine {
class World;
}
class TerrainController;

namespace content {

// The numbers and scene lists the track controller takes from the content,
// kept on the persistent pool object.
class TrackSettings : public engine::ComponentOf<TrackSettings> {
public:
    std::string_view typeName() const override { return "TrackSettings"; }
    TrackTuning tuning;
    std::vector<int> normalScenes, bonusScenes;
};

// Names the game's layers (once; names already defined are kept).
void DefineGameLayers();

std::vector<std::string> SetUpTrack(engine::World& world, const std::filesystem::path& folder);
// Copies the content's tuning and scene lists into a track controller.
void ConfigureTerrainController(TerrainController& controller);

}  // namespace content
