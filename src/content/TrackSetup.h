#pragma once
// Start-up of the track: loads and checks the catalogue, builds the segment
// templates, and makes the two persistent pools the loading screen hands to
// Modules (poolTerrains, poolOthers). The main scene then configures its
// TerrainController from them. A faulty catalogue builds nothing and returns
// its faults ("file:line: message"), which stop start-up.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "track/TrackCatalogue.h"

namespace engine {
class World;
}
class TerrainController;
class CurvedController;

namespace content {

// The numbers and scene lists the track controller takes from the content,
// kept on the persistent pool object.
class TrackSettings : public engine::ComponentOf<TrackSettings> {
public:
    std::string_view typeName() const override { return "TrackSettings"; }
    TrackTuning tuning;
    std::vector<int> normalScenes, bonusScenes;
    std::vector<SceneLook> looks;  // by scene index
};

// Gives the sky and the fog the colours of the scene the track now shows.
class SceneLookSwitch : public engine::ComponentOf<SceneLookSwitch> {
public:
    std::string_view typeName() const override { return "SceneLookSwitch"; }
    void onAttach() override { enableLateUpdate(); }
    void lateUpdate(float dt) override;

    const TerrainController* track = nullptr;
    const TrackSettings* settings = nullptr;

private:
    int shown_ = -1;
};

// Names the game's layers (once; names already defined are kept).
void DefineGameLayers();

std::vector<std::string> SetUpTrack(engine::World& world, const std::filesystem::path& folder);
// Copies the content's tuning and scene lists into a track controller, and
// makes the sky and fog follow its scene.
void ConfigureTerrainController(TerrainController& controller);
// Gives the world's bending the bounds of the content's tuning.
void ConfigureCurvedController(CurvedController& controller);

}  // namespace content
