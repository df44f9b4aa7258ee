#pragma once
// Where the run stands on the track, so the menu can show the same place next
// time. The track controller installs itself in engine::ServiceSlot<TrackPositionSource>;
// without a track there is nothing to save.
#include <optional>
#include <string>

struct TrackPoint {
    float scene = 0;     // terrain type index
    float position = 0;  // code position of the rearmost visible segment
    float z = 0;         // z of that segment
    float ground = 0;    // ground height below the hero
    std::string listCodeTerrain;  // codes of the visible chain, or ""
};

class TrackPositionSource {
public:
    virtual ~TrackPositionSource() = default;
    virtual std::optional<TrackPoint> GetPointRunTerrain() { return std::nullopt; }
};
